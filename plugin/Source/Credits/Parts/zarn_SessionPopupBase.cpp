/*
 * Turns a chosen studio and time preset into a row of the sessions table. Changes in either box
 * run updateAddTimeButton, which keeps ADD TIME off until both have a selection. applyPreset adds
 * the row and then closes the popup, and the change messages from resetting the boxes switch the
 * button off again. Value tree callbacks refill the studio box, which also drops its selection.
 */
#include "zarn_SessionPopupBase.h"

#include "Credits/Model/zarn_CreditIds.h"
#include "Frame/zarn_Artwork.h"
#include "Processor/zarn_StateIds.h"

SessionPopupBase::SessionPopupBase (SessionsTable& targetTable, juce::ValueTree& stateRoot, juce::UndoManager* creditUndo,
                                    juce::UndoManager* pageUndo)
    : PopupBaseComponent (stateRoot, creditUndo, pageUndo), table (targetTable)
{
    setVisible (false);

    const auto semiBold = secondFont.withHeight (32.0f);
    const auto regular = titleFont.withHeight (28.0f);

    titleLabel.setText ("ADD UNION SESSION TIME", juce::dontSendNotification);
    titleLabel.setFont (semiBold);
    titleLabel.setJustificationType (juce::Justification::centred);
    studioLabel.setText ("STUDIO WHERE UNION SESSION OCCURED?", juce::dontSendNotification);
    timeLabel.setText ("SESSION START/END TIME?", juce::dontSendNotification);

    for (auto* label : { &studioLabel, &timeLabel })
    {
        label->setFont (regular);
        label->setJustificationType (juce::Justification::left);
        label->setBorderSize ({});
    }

    for (auto* label : { &titleLabel, &studioLabel, &timeLabel })
        addAndMakeVisible (label);

    for (auto* box : { &studioBox, &timeBox })
    {
        box->setTextWhenNothingSelected ("Select");
        box->setLookAndFeel (&comboBoxLAF);
        box->onChange = [this] { updateAddTimeButton(); };
        addAndMakeVisible (box);
    }

    // The ids tie these texts to presetTimes, so a new preset needs an entry in both places. Id 0
    // stays unused because ComboBox takes it to mean no selection.
    timeBox.addItem ("10:00 AM - 1:00 PM", 1);
    timeBox.addItem ("2:00 PM - 5:00 PM", 2);
    timeBox.addItem ("Other - Other", 3);

    const auto addTime = Artwork::lettering ("ADD TIME", 138, 64);
    ScreenParts::setPictures (addTimeButton, addTime, addTime, ScreenColours::hoverOverlay);
    addTimeButton.setEnabled (false);
    addTimeButton.onClick = [this] { applyPreset(); };
    addAndMakeVisible (addTimeButton);

    fillStudioNames();
}

SessionPopupBase::~SessionPopupBase()
{
    studioBox.setLookAndFeel (nullptr);
    timeBox.setLookAndFeel (nullptr);
}

void SessionPopupBase::resized()
{
    PopupBaseComponent::resized();
    background.setBounds (getLocalBounds());
    titleLabel.setBounds (0, 22, getWidth(), 32);
    studioLabel.setBounds (69, 79, 300, 28);
    timeLabel.setBounds (69, 180, 300, 28);
    studioBox.setBounds (69, 110, 311, 58);
    timeBox.setBounds (69, 210, 311, 58);
    addTimeButton.setBounds (300, 647, 69, 32);
}

std::pair<juce::String, juce::String> SessionPopupBase::presetTimes (int itemId)
{
    switch (itemId)
    {
        case 1:
            return { "10:00 AM", "1:00 PM" };
        case 2:
            return { "2:00 PM", "5:00 PM" };
        // "Other" is no item of the table's time boxes; a row that shows it makes the table send
        // "disable next" until real times are chosen.
        case 3:
            return { SessionsTable::other, SessionsTable::other };
        default:
            return {};
    }
}

void SessionPopupBase::updateAddTimeButton()
{
    addTimeButton.setEnabled (studioBox.getSelectedId() != 0 && timeBox.getSelectedId() != 0);
}

void SessionPopupBase::applyPreset()
{
    const auto [start, end] = presetTimes (timeBox.getSelectedId());
    // The row is added before close, which clears the boxes that the studio and times are read
    // from.
    table.addRow (studioBox.getText(), start, end);
    close();
}

void SessionPopupBase::cancelButtonClicked()
{
    close();
}

void SessionPopupBase::close()
{
    studioBox.setSelectedId (0, juce::sendNotificationAsync);
    timeBox.setSelectedId (0, juce::sendNotificationAsync);
    setVisible (false);
}

void SessionPopupBase::fillStudioNames()
{
    juce::StringArray names;

    for (const auto& studio : studioGroup)
        if (const auto name = studio.getProperty (CreditIds::studioName, juce::String()).toString(); name.isNotEmpty())
            names.add (name);

    names.sort (true);
    // The change is reported later, when updateAddTimeButton finds no studio selected and disables
    // ADD TIME.
    studioBox.clear (juce::sendNotificationAsync);

    // An id is just a place in the sorted list and can shift with a refill, so applyPreset takes
    // the box's text instead.
    for (int i = 0; i < names.size(); ++i)
        studioBox.addItem (names[i], i + 1);
}

void SessionPopupBase::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    PopupBaseComponent::valueTreePropertyChanged (tree, property);

    // Any change of either property counts; its value is not read.
    if (property == StateIds::loadFromRINRefreshToggle || property == CreditIds::studioRolesIsReadyToLoad)
        fillStudioNames();
}

void SessionPopupBase::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    // getChildWithName gives the first child of that type, so the test holds only when the added
    // node is that one. A second node appended after it causes no refill.
    if (child.hasType (CreditIds::StudioRolesComponent) && parent.getChildWithName (CreditIds::StudioRolesComponent) == child)
        fillStudioNames();
}
