#pragma once

#include "zarn_SessionsTable.h"
#include "Frame/zarn_ScreenBases.h"

/**
    The popup "ADD UNION SESSION TIME" of the sessions pages: a studio of the project and one of
    three time presets; ADD TIME adds the row to the page's table, CANCEL adds nothing. Both
    close the popup with both boxes back at "Select".

    The studio box lists the project's studio names sorted ignoring case, refilled after a RIN
    import, when a studio's roles change their studioRolesIsReadyToLoad, and when the first
    studio-roles node is added under a credit.
*/
class SessionPopupBase : public PopupBaseComponent
{
public:
    SessionPopupBase (SessionsTable& targetTable, juce::ValueTree& stateRoot, juce::UndoManager* creditUndo,
                      juce::UndoManager* pageUndo);
    ~SessionPopupBase() override;

    void resized() override;
    void cancelButtonClicked() override;

    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int) override {}

    /** Refills the studio box with the non-empty studio names, dropping its selection. */
    void fillStudioNames();

    /** Enables ADD TIME when both boxes have an item selected. */
    void updateAddTimeButton();

    /** ADD TIME: adds the chosen studio and preset times to the table and closes. */
    void applyPreset();

    /** The start and end times of a time box item id (1 to 3); anything else gives two empty texts. */
    static std::pair<juce::String, juce::String> presetTimes (int itemId);

    using PopupBaseComponent::cancelButton;

    juce::Label titleLabel, studioLabel, timeLabel;
    juce::ComboBox studioBox, timeBox;
    juce::ImageButton addTimeButton;

private:
    void close();

    SessionsTable& table;
};
