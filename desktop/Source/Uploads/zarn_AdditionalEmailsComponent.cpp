/*
 * Shows a captioned box with one text editor and hands out the typed addresses as JSON. The text
 * stays in the editor, and getEmailsJson reads it afresh at each call.
 */
#include "zarn_AdditionalEmailsComponent.h"

#include "zarn_UploadSection.h"

juce::String oneMemberJson (const juce::String& name, const juce::String& value)
{
    // The var takes over the reference-counted object on release; until then the unique_ptr owns
    // it.
    auto object = std::make_unique<juce::DynamicObject>();
    object->setProperty (name, value);
    return juce::JSON::toString (juce::var (object.release()), true);
}

AdditionalEmailsComponent::AdditionalEmailsComponent()
{
    addAndMakeVisible (emailsEditor);
}

juce::String AdditionalEmailsComponent::getEmailsJson() const
{
    // Spaces go everywhere, not just after commas: "a, b c" becomes "a,bc".
    return oneMemberJson ("emails", emailsEditor.getText().removeCharacters (" "));
}

void AdditionalEmailsComponent::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();

    UploadSection::paintBox (g, *this);

    g.setColour (zarn::Palette::darkText);
    g.setFont (zarn::Fonts::getMontserratBold().withHeight (18.0f));
    g.drawFittedText ("Additional Emails for Notices", 50, 25, w - 100, juce::jmin (h - 50, 20),
                      juce::Justification::centredLeft, 1);
    g.setFont (zarn::Fonts::getMontserratRegular().withHeight (16.0f));
    g.drawFittedText ("Enter each email (comma-separated) to receive notices, requests, and other information for this upload",
                      50, 45, w - 100, 20, juce::Justification::centredLeft, 1);
}

void AdditionalEmailsComponent::resized()
{
    // The editor is 35 high when there is room; a section 100 high leaves it 25, and one under 75
    // leaves 0.
    emailsEditor.setBounds (50, 75, juce::jmax (0, getWidth() - 100), juce::jmax (0, juce::jmin (getHeight() - 75, 35)));
}
