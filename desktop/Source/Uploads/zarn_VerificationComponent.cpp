/*
 * Shades the page behind a dialog box and records which of two verification methods the user
 * picks. Positions derive from lastCentre: resized takes it from overlayCentre, boxOrigin turns it
 * into the box's corner, and paint lays out again when the centre has moved. Hiding the dialog
 * resets the toggles and the message but not method, so the choice can still be read after OK has
 * posted its command.
 */
#include "zarn_VerificationComponent.h"

#include "zarn_OverlayCentre.h"
#include "zarn_UploadCommands.h"
#include "../Application/zarn_CommandIds.h"

juce::Font VerificationTheme::getLabelFont (juce::Label&)
{
    return zarn::Fonts::getMontserratRegular().withHeight (18.0f);
}

void VerificationTheme::drawTickBox (juce::Graphics& g, juce::Component& component, float x, float y, float w, float h,
                                     bool ticked, bool, bool, bool)
{
    const juce::Rectangle<float> box (x, y, w, h);
    g.setColour (component.findColour (juce::ToggleButton::tickDisabledColourId));
    g.drawEllipse (box, 1.0f);

    if (ticked)
    {
        g.setColour (component.findColour (juce::ToggleButton::tickColourId));
        const auto tick = getTickShape (0.75f);
        // The tick is stretched to fit inside fixed insets: a 20 x 20 box leaves 14 x 12, so the
        // 0.75 passed to getTickShape does not affect its size.
        g.fillPath (tick, tick.getTransformToScaleToFit (box.withTrimmedLeft (3).withTrimmedRight (3).withTrimmedTop (4).withTrimmedBottom (4), false));
    }
}

//==============================================================================
VerificationComponent::VerificationComponent (juce::ApplicationCommandManager& manager) : commandManager (manager)
{
    setLookAndFeel (&theme);

    for (auto* toggle : { &authorizingAgentToggle, &publishedDetailsToggle })
    {
        addAndMakeVisible (toggle);
        // Sharing a group id makes JUCE switch one toggle off when the other goes on.
        toggle->setRadioGroupId (radioGroup);
    }

    errorLabel.setColour (juce::Label::textColourId, zarn::Palette::errorRed);
    errorLabel.setJustificationType (juce::Justification::centred);
    addChildComponent (errorLabel);

    okButton.setClickingTogglesState (false);
    cancelButton.setClickingTogglesState (false);
    addAndMakeVisible (okButton);
    addAndMakeVisible (cancelButton);

    authorizingAgentToggle.onClick = [this] { method = "authorizing_agent"; };
    publishedDetailsToggle.onClick = [this] { method = "published_details"; };
    cancelButton.onClick = [this] { setVisible (false); };
    okButton.onClick = [this] {
        // Asks the toggles rather than method, which may still hold the choice from an earlier
        // showing.
        const auto chosen = authorizingAgentToggle.getToggleState() || publishedDetailsToggle.getToggleState();
        errorLabel.setVisible (! chosen);

        if (! chosen)
            return;

        postUploadCommand (*this, commandManager, CommandIds::confirmVerification);
        setVisible (false);
    };
}

VerificationComponent::~VerificationComponent()
{
    // Detaches theme before it is destroyed, since a JUCE look-and-feel must not be deleted while
    // a component still uses it.
    setLookAndFeel (nullptr);
}

// The box is centred on lastCentre: a centre of (600, 400) puts its corner at (375, 150).
juce::Point<int> VerificationComponent::boxOrigin() const
{
    return lastCentre - juce::Point<int> (boxWidth / 2, boxHeight / 2);
}

void VerificationComponent::visibilityChanged()
{
    if (! isVisible())
    {
        errorLabel.setVisible (false);
        // No notification is sent, so onClick does not run and overwrite method.
        authorizingAgentToggle.setToggleState (false, juce::dontSendNotification);
        publishedDetailsToggle.setToggleState (false, juce::dontSendNotification);
    }

    resized();
}

void VerificationComponent::paint (juce::Graphics& g)
{
    // Has to precede boxOrigin, which reads lastCentre. It catches a centre that moved without a
    // resize; resized stores the new one, so the next paint finds them equal.
    if (overlayCentre (*this) != lastCentre)
        resized();

    const auto o = boxOrigin();
    g.fillAll (zarn::Palette::popupShade);
    g.setColour (juce::Colours::white);
    g.fillRoundedRectangle (juce::Rectangle<int> (o.x, o.y, boxWidth, boxHeight).toFloat(), 30.0f);

    g.setColour (juce::Colours::black);
    g.setFont (zarn::Fonts::getAlteDin1451().withHeight (44.0f));
    g.drawFittedText ("How was the information verified?", o.x + 50, o.y + 20, 350, 150, juce::Justification::centred, 2);

    // Each choice's explanation: its name in bold, then its text, wrapped in the box.
    struct Paragraph
    {
        const char* name;
        const char* text;
        // y is measured from the top of the box.
        int y, height;
    };

    static const Paragraph paragraphs[] = {
        { "Authorizing Agent.", "The person with the highest authority to authorize credits and details for this project "
                                "has officially approved all of the credits, details, and artwork in this upload for "
                                "immediate publication.",
          180, 112 },
        { "Physically Published Details", "The information was entered from officially published information on a "
                                          "physical product in your possession.",
          300, 60 },
    };

    for (const auto& paragraph : paragraphs)
    {
        juce::AttributedString text;
        text.append (juce::String (paragraph.name) + " ", zarn::Fonts::getMontserratBold().withHeight (16.0f), juce::Colours::black);
        text.append (paragraph.text, zarn::Fonts::getMontserratRegular().withHeight (16.0f), juce::Colours::black);
        text.setWordWrap (juce::AttributedString::byWord);
        text.draw (g, juce::Rectangle<int> (o.x + 75, o.y + paragraph.y, 370, paragraph.height).toFloat());
    }
}

void VerificationComponent::resized()
{
    lastCentre = overlayCentre (*this);
    const auto o = boxOrigin();

    // The toggles have no text; each starts 5 px above its paragraph (175 against 180, 295 against
    // 300) and shares its right edge at 445, so the offsets here and in paint must change
    // together.
    authorizingAgentToggle.setBounds (o.x + 35, o.y + 175, 410, 30);
    publishedDetailsToggle.setBounds (o.x + 35, o.y + 295, 410, 30);
    errorLabel.setBounds (o.x, o.y + 340, boxWidth, 25);
    okButton.setBounds (o.x + 100, o.y + 390, 250, 30);
    cancelButton.setBounds (o.x + 100, o.y + 425, 250, 30);
}
