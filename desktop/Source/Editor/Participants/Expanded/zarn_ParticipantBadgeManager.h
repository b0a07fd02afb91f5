#pragma once

#include "zarn_ParticipantBadgeComponent.h"

/**
    Shows one status badge in the bottom-left corner: linked to a cloud profile (kind 1, placed
    at once and kept), invitation sent (2) or not sent (3), which slide in and fade out after
    ten seconds.
*/
class ParticipantBadgeManager : public zarn::ViewportChild, private juce::Timer
{
public:
    enum BadgeKind
    {
        linkedToCloudProfile = 1,
        invitationSent = 2,
        invitationNotSent = 3
    };

    ParticipantBadgeManager();
    ~ParticipantBadgeManager() override;

    /** Replaces the badge by one of the kind; other kinds show nothing. */
    void showBadge (int kind);

    ParticipantBadgeComponent* getBadge() const noexcept { return badge.get(); }

    /** Where the badge sits in a component of the given size. */
    static juce::Rectangle<int> badgeBounds (int width, int height);

protected:
    /** Places the badge; call from the subclass's resized. */
    void layoutBadge();

private:
    void timerCallback() override;

    std::unique_ptr<ParticipantBadgeComponent> badge;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParticipantBadgeManager)
};
