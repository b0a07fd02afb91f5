/*
 * Lets the user pick the folder that file selection boxes open in and writes the pick to the local
 * configuration. Construction ticks the choice that matches the stored path without notifying, so
 * opening the screen writes nothing. After that a click on either choice goes through
 * buttonClicked to storeRinDirectory, while typing and browsing change just the text field until
 * the folder choice is clicked.
 */
#include "zarn_DefaultFolderComponent.h"

#include "Config/zarn_LocalConfigStore.h"
#include "zarn_ProfilesComponent.h"

namespace
{
constexpr int margin = 50;
constexpr int rowHeight = 25;
constexpr int rowGap = 10;
constexpr int choiceWidth = 300;
constexpr int browseWidth = 50;
} // namespace

DefaultFolderComponent::DefaultFolderComponent (zarn::Prompts& promptsToUse) : prompts (promptsToUse)
{
    for (auto* choice : { &homeFolderChoice, &folderChoice })
    {
        choice->setRadioGroupId (radioGroupId);
        choice->addListener (this);
    }

    browseButton.setColour (juce::TextButton::buttonOnColourId, juce::Colours::white);
    browseButton.setColour (juce::TextButton::textColourOffId, zarn::Palette::darkText);
    browseButton.setColour (juce::TextButton::textColourOnId, zarn::Palette::darkText);
    browseButton.setOutlineColour (juce::Colours::white);
    browseButton.addListener (this);

    addAndMakeVisible (homeFolderChoice);
    addAndMakeVisible (folderChoice);
    addAndMakeVisible (browseButton);
    addAndMakeVisible (folderField);

    showStoredChoice();
}

void DefaultFolderComponent::showStoredChoice()
{
    const auto stored = LocalConfigStore().getRinDirectory();

    if (stored.isEmpty())
        return;

    // A stored path equal to the home folder shows as the home choice, even if it was typed into
    // the field, because the path is all there is to compare.
    if (stored == juce::File::getSpecialLocation (juce::File::userHomeDirectory).getFullPathName())
    {
        homeFolderChoice.setToggleState (true, juce::dontSendNotification);
        return;
    }

    folderField.setText (stored, false);
    folderChoice.setToggleState (true, juce::dontSendNotification);
}

DefaultFolderComponent::~DefaultFolderComponent()
{
    for (auto* button : { (juce::Button*) &homeFolderChoice, (juce::Button*) &folderChoice, (juce::Button*) &browseButton })
        button->removeListener (this);
}

void DefaultFolderComponent::storeRinDirectory (const juce::String& path)
{
    LocalConfigStore config;
    config.setRinDirectory (path);
    config.save();
}

void DefaultFolderComponent::buttonClicked (juce::Button* button)
{
    if (button == &browseButton)
        browse();
    else if (button == &homeFolderChoice)
        storeRinDirectory (juce::File::getSpecialLocation (juce::File::userHomeDirectory).getFullPathName());
    else if (button == &folderChoice)
        storeRinDirectory (folderField.getText());
}

void DefaultFolderComponent::browse()
{
    const zarn::Prompts::FileRequest request { "Select Folder to Use",
                                               juce::File::getSpecialLocation (juce::File::userHomeDirectory),
                                               {} };

    // The answer may arrive after the settings screen has closed, so the lambda holds a
    // SafePointer and not a bare this. An empty File means no folder was picked, and the field
    // keeps its text.
    prompts.chooseFolder (request, [self = juce::Component::SafePointer<DefaultFolderComponent> (this)] (const juce::File& folder) {
        if (self != nullptr && folder != juce::File())
            self->folderField.setText (folder.getFullPathName(), true);
    });
}

void DefaultFolderComponent::paint (juce::Graphics& g)
{
    paintSettingsBox (g, *this, "Default Folder");
}

void DefaultFolderComponent::resized()
{
    // Rows are cut from the bottom up, and each cut is limited to what is left, so a small box
    // gets empty rows and not negative ones. At a height of 175 the area spans y 50 to 125: the
    // folder row takes 100 to 125, the gap 90 to 100 and the home row 65 to 90.
    auto area = getLocalBounds().reduced (margin);
    area.setSize (juce::jmax (0, getWidth() - 2 * margin), juce::jmax (0, getHeight() - 2 * margin));

    auto bottomRow = area.removeFromBottom (juce::jmin (area.getHeight(), rowHeight));
    folderChoice.setBounds (bottomRow.removeFromLeft (juce::jmin (bottomRow.getWidth(), choiceWidth)));
    browseButton.setBounds (bottomRow.removeFromRight (juce::jmin (bottomRow.getWidth(), browseWidth)));
    // The field gets what the two fixed widths leave: in a box 700 wide, 600 - 300 - 50 = 250.
    folderField.setBounds (bottomRow);

    area.removeFromBottom (juce::jmin (area.getHeight(), rowGap));
    homeFolderChoice.setBounds (area.removeFromBottom (juce::jmin (area.getHeight(), rowHeight)));
}
