/*
 * Shows one status badge at a time near the lower left corner, a new one replacing the last.
 * Invitation badges slide in and start a ten-second timer whose callback fades the badge out,
 * while the cloud link badge is placed directly. After a resize, layoutBadge() puts the badge back
 * in its corner.
 */
#include "zarn_ParticipantBadgeManager.h"

#include "Editor/Participants/Page/zarn_ParticipantIcons.h"

ParticipantBadgeManager::ParticipantBadgeManager() = default;

ParticipantBadgeManager::~ParticipantBadgeManager()
{
    stopTimer();
    badge.reset();
}

// The badge shrinks with a small component and is at most 300 by 35. For 800 by 400 it lies at x
// 30, y 400 - 20 - 35 = 345.
juce::Rectangle<int> ParticipantBadgeManager::badgeBounds (int width, int height)
{
    const auto w = juce::jmin (juce::jmax (0, width - 60), 300);
    const auto h = juce::jmin (juce::jmax (0, height - 40), 35);
    return { 30, height - 20 - h, w, h };
}

void ParticipantBadgeManager::showBadge (int kind)
{
    juce::String icon, mainText, secondText;

    switch (kind)
    {
        case linkedToCloudProfile:
            icon = "Link.svg";
            mainText = "Linked to cloud profile.";
            break;
        case invitationSent:
            icon = "EmailSentIcon.svg";
            mainText = "No profile found, invite sent.";
            secondText = "Enter Manually.";
            break;
        case invitationNotSent:
            icon = "EmailFailedIcon.svg";
            mainText = "No profile found, invite could not be sent.";
            secondText = "Enter manually.";
            break;
        default:
            // An unknown kind leaves a badge already on show untouched.
            return;
    }

    badge = std::make_unique<ParticipantBadgeComponent> (ParticipantIcons::getSvg (icon), mainText, secondText);
    addAndMakeVisible (*badge);
    const auto place = badgeBounds (getWidth(), getHeight());

    if (kind == linkedToCloudProfile)
    {
        badge->setBounds (place);
        return;
    }

    // Starts one badge width to the left, at x 30 - 300 = -270 for a full one, and slides in
    // within 250 ms.
    badge->setBounds (place.withX (30 - place.getWidth()));
    juce::Desktop::getInstance().getAnimator().animateComponent (badge.get(), place, 1.0f, 250, false, 1.0, 1.0);
    stopTimer();
    startTimer (10000);
}

void ParticipantBadgeManager::layoutBadge()
{
    // During an animation the animator sets the bounds, so a layout leaves them alone.
    if (badge != nullptr && ! juce::Desktop::getInstance().getAnimator().isAnimating (badge.get()))
        badge->setBounds (badgeBounds (getWidth(), getHeight()));
}

void ParticipantBadgeManager::timerCallback()
{
    if (badge != nullptr)
        juce::Desktop::getInstance().getAnimator().animateComponent (badge.get(), badge->getBounds(), 0.0f, 1000, false, 0.0, 0.0);

    // A JUCE timer repeats until stopped, and one fade is enough.
    stopTimer();
}
