/*
 * Builds a row from an icon, an action menu and any number of labels, and splits the width between
 * them on each resize. A pick makes the menu report two changes: first the action's id, then 0
 * when the selection is cleared. Listeners must therefore ignore id 0.
 */
#include "zarn_EntryRow.h"

EntryRow::EntryRow (const juce::String& iconSvg, Actions actions, int gap, bool isShaded)
    : icon (iconSvg, {}, {}), gapAfterIcon (gap), shaded (isShaded)
{
    setLookAndFeel (&theme);

    actionsBox.setName ({});
    actionsBox.setTextWhenNothingSelected ({});
    actionsBox.setColour (juce::ComboBox::backgroundColourId, zarn::Palette::transparentWhite);

    for (const auto& [id, text] : actions)
    {
        // JUCE reserves item id 0 for "nothing selected", which leaves it free to mark a separator
        // here.
        if (id == 0)
            actionsBox.addSeparator();
        else
            actionsBox.addItem (text, id);
    }

    // Runs after the list has heard the choice; the menu never keeps one.
    actionsBox.onChange = [this] { actionsBox.setSelectedId (0, juce::sendNotificationAsync); };

    addAndMakeVisible (actionsBox);
    addAndMakeVisible (icon);
}

EntryRow::~EntryRow()
{
    // The theme is a member and is destroyed before the row's Component base, so the row must let
    // go of it first.
    setLookAndFeel (nullptr);
}

// The label gets its bounds at the next resized(), so labels are added before the row is placed.
juce::Label& EntryRow::addLabel (const juce::String& text, const juce::String& labelId)
{
    auto* label = labels.add (std::make_unique<juce::Label>());
    label->setComponentID (labelId);
    label->setText (text, juce::dontSendNotification);
    label->setColour (juce::Label::backgroundColourId, zarn::Palette::transparentWhite);
    addAndMakeVisible (label);
    return *label;
}

juce::String EntryRow::getLabelText (const juce::String& labelId) const
{
    for (auto* label : labels)
        if (label->getComponentID() == labelId)
            return label->getText();

    return {};
}

void EntryRow::paint (juce::Graphics& g)
{
    if (shaded)
        g.fillAll (zarn::Palette::shadedRow);
}

void EntryRow::resized()
{
    auto area = getLocalBounds();
    area.removeFromLeft (inset);
    icon.setBounds (area.removeFromLeft (getHeight()));
    area.removeFromLeft (inset);
    actionsBox.setBounds (area.removeFromRight (actionsWidth).reduced (inset));
    area.removeFromLeft (gapAfterIcon);

    if (labels.isEmpty())
        return;

    // A row 800 wide and 50 high with a 30 gap and four labels leaves 550, so each label gets 137.
    // The 10-pixel gaps are not deducted beforehand, so the last label gets the remaining 109.
    const auto labelWidth = area.getWidth() / labels.size();

    for (auto* label : labels)
    {
        label->setBounds (area.removeFromLeft (labelWidth));
        area.removeFromLeft (labelGap);
    }
}
