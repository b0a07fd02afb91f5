/*
 * Keeps hour, minute and second boxes in step with one juce::Value. A changed box rebuilds the
 * whole text from all three and stores it; a changed value is split at the colons and shown
 * without notification, so that showing it does not store it again.
 */
#include "zarn_DurationEditor.h"

#include <zarn_widgets/zarn_widgets.h>

namespace
{
// Lays three boxes out from the left, each a third of the width less the gaps.
void layOutThree (juce::Rectangle<int> area, int gap, juce::Component& first, juce::Component& second, juce::Component& third)
{
    const auto width = (area.getWidth() - 2 * gap) / 3;

    for (auto* box : { &first, &second, &third })
    {
        // removeFromLeft also shortens area, so the next box starts where this one and its gap
        // end.
        box->setBounds (area.removeFromLeft (width));
        area.removeFromLeft (gap);
    }
}
} // namespace

DurationEditor::DurationEditor()
    : hours (std::make_unique<HourBox>()), minutes (std::make_unique<MinuteBox>()), seconds (std::make_unique<SecondBox>())
{
    for (juce::ComboBox* box : { (juce::ComboBox*) hours.get(), (juce::ComboBox*) minutes.get(), (juce::ComboBox*) seconds.get() })
    {
        addAndMakeVisible (box);
        box->addListener (this);
    }

    value.addListener (this);
}

DurationEditor::~DurationEditor()
{
    hours->removeListener (this);
    minutes->removeListener (this);
    seconds->removeListener (this);
    value.removeListener (this);
}

void DurationEditor::resized()
{
    layOutThree (getLocalBounds(), gap, *hours, *minutes, *seconds);
}

juce::String DurationEditor::getDurationText() const
{
    // removeCharacters deletes each listed character wherever it stands, not the unit as a whole:
    // "12 hrs" loses the space, h, r and s and leaves "12".
    return zarn::DurationField::joinParts (hours->getText().removeCharacters (" hrs"), minutes->getText().removeCharacters (" min"),
                                           seconds->getText().removeCharacters (" sec"));
}

void DurationEditor::setDurationText (const juce::String& text)
{
    if (text.isEmpty())
    {
        reset();
        return;
    }

    juce::StringArray tokens;
    tokens.addTokens (text, ":", "\"");

    // The order must match the order of the parts in the text, since the loop pairs them by index.
    const std::pair<juce::ComboBox*, const char*> parts[] = { { hours.get(), " hrs" }, { minutes.get(), " min" }, { seconds.get(), " sec" } };

    for (int i = 0; i < 3; ++i)
    {
        const auto token = tokens[i];
        // The unit is put back so that the text matches a list item: "3:5:20" shows "3 hrs", "5
        // min" and "20 sec". A missing part clears its box.
        parts[i].first->setText (token.isEmpty() ? juce::String() : token + parts[i].second, juce::dontSendNotification);
    }
}

void DurationEditor::reset()
{
    for (juce::ComboBox* box : { (juce::ComboBox*) hours.get(), (juce::ComboBox*) minutes.get(), (juce::ComboBox*) seconds.get() })
        box->setSelectedId (0, juce::sendNotificationAsync);
}

void DurationEditor::comboBoxChanged (juce::ComboBox*)
{
    value = getDurationText();
}

void DurationEditor::valueChanged (juce::Value&)
{
    // The editor's own assignment in comboBoxChanged arrives here as well.
    setDurationText (value.toString());
}
