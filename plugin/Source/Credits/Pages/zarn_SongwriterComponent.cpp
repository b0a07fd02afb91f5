/*
 * Moves a songwriter's date of birth and publisher rows between the current credit's
 * SongWriterComponent node and the controls. refreshFromState fills the controls and gives
 * fieldsOnClose its starting point; the popup then adds rows to the table without touching the
 * credit. The rows reach the tree through writeTo, called on DONE and by the write on closing.
 * Back and skip undo the page's transaction and reload, which drops unsaved input. The writing
 * flag keeps the page from reloading itself while it rebuilds the publisher nodes.
 */
#include "zarn_SongwriterComponent.h"

#include "Credits/Model/zarn_CreditEditing.h"
#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"
#include "Frame/zarn_Artwork.h"
#include "Processor/zarn_ScreenIds.h"
#include "Processor/zarn_StateIds.h"

namespace
{
using namespace CreditIds;

// Reads a split stored as a number or as text: the text "12.5" and the number 12.5 both give 12.5,
// and a missing property gives 0.
double splitValue (const juce::var& value)
{
    return value.isString() ? value.toString().getDoubleValue() : (double) value;
}
} // namespace

SongwriterComponent::SongwriterComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo)
    : AddCreditBaseComponent (stateRoot, creditUndo, pageUndo), publisherPopup (*this, stateRoot, creditUndo, pageUndo)
{
    secondFont.setHeight (32.0f);
    titleFont.setHeight (28.0f);
    titleLabel.setFont (secondFont);
    titleLabel.setJustificationType (juce::Justification::centred);
    titleLabel.setText ("ADD RECORDING CREDIT", juce::dontSendNotification);
    dobCaption.setFont (titleFont);
    dobCaption.setJustificationType (juce::Justification::centred);
    dobCaption.setText ("CREDIT'S DOB (NOT REQUIRED, HELPS PAYMENT)", juce::dontSendNotification);
    dateEditor.setLookAndFeel (&comboBoxLAF);

    ScreenParts::setPictures (addPublisherButton, Artwork::addDisc(), Artwork::addDisc(), juce::Colours::white.withAlpha (0.2f),
                              ScreenParts::pillHitThreshold);
    ScreenParts::setPictures (doneButton, Artwork::pill ("DONE", 234, 128, Artwork::Pill::purple, false),
                              Artwork::pill ("DONE", 234, 128, Artwork::Pill::purple, true), {}, ScreenParts::pillHitThreshold);
    addPublisherButton.setTitle ("Add publisher");
    doneButton.setTitle ("DONE");

    addAndMakeVisible (titleLabel);
    addAndMakeVisible (dobCaption);
    addAndMakeVisible (dateEditor);
    addAndMakeVisible (publisherTable);
    addAndMakeVisible (addPublisherButton);
    addAndMakeVisible (doneButton);
    addChildComponent (publisherPopup);

    addPublisherButton.onClick = [this] {
        publisherPopup.setVisible (true);
        publisherPopup.toFront (true);
    };
    doneButton.onClick = [this] { saveToState(); };

    publisherTable.addActionListener (this);
    cancelButton.setVisible (true);

    fieldsOnClose.addField (SongWriterComponent, dateOfBirth, [this] { return juce::var (dateEditor.getDateText()); });
    // The publishers are child nodes rather than one property, so the first function gives a value
    // to compare, such as [["A", "B", 50]] for one row, and the second rebuilds the nodes from the
    // table, ignoring the value it is passed.
    fieldsOnClose.addField (
        "publishers", [this] {
        juce::Array<juce::var> rows;

        for (auto* row : publisherTable.rows)
            rows.add (juce::Array<juce::var> { row->publisherName, row->pro, row->split });

        return juce::var (rows); },
        [this] (juce::ValueTree& credit, const juce::var&, juce::UndoManager* undo) {
            auto node = credit.getChildWithName (SongWriterComponent);

            if (node.isValid())
                writeTo (node, currentRows(), undo);
        });

    refreshFromState();
}

SongwriterComponent::~SongwriterComponent()
{
    // Closing the editor: what changed since the page loaded, into the credit it was loaded from.
    {
        const juce::ScopedValueSetter<bool> ownWrites (writing, true);
        fieldsOnClose.writeChangedFields();
    }

    publisherTable.removeActionListener (this);
    dateEditor.setLookAndFeel (nullptr);
}

void SongwriterComponent::resized()
{
    OVBaseComponent::resized();
    titleLabel.setBounds (0, 82, getWidth(), 32);
    dobCaption.setBounds (0, 128, getWidth(), 28);
    dateEditor.setBounds (69, 174, 313, 58);
    publisherTable.setBounds (58, 258, 349, 290);
    addPublisherButton.setBounds (347, 559, 46, 46);
    doneButton.setBounds (285, 633, 119, 55);
    publisherPopup.setBounds (getLocalBounds());
}

// A missing credit or node needs no special case: an invalid ValueTree yields empty properties and
// has no children, so the page comes up blank.
void SongwriterComponent::refreshFromState()
{
    const auto credit = currentCredit();
    const auto node = credit.getChildWithName (SongWriterComponent);
    publisherTable.clearRows();
    const auto date = node[dateOfBirth].toString();
    dateEditor.setDateText (date);
    dateEditor.getValueObject() = date;

    for (const auto& publisher : node)
        publisherTable.addRow (publisher[publisherName].toString(), publisher[pro].toString(), splitValue (publisher[split]));

    // Comes last, when the controls show the stored values, so that later edits count as changes
    // against them.
    fieldsOnClose.loaded (credit);
}

// Copies the table into three parallel lists in which index i is one row. writeTo relies on
// getSplits() keeping the row order; juce::Array returns 0 past its end, so a shorter list would
// store 0 as the split.
SongwriterComponent::Rows SongwriterComponent::currentRows() const
{
    Rows rows;

    for (auto* row : publisherTable.rows)
    {
        rows.names.add (row->publisherName);
        rows.pros.add (row->pro);
    }

    rows.splits = publisherTable.getSplits();
    return rows;
}

// Replaces the node's publishers with the given rows. Removing the old children first means that
// going from three rows to two leaves no third node behind. The node has to be valid, which both
// callers check, and with a null undo manager the write can't be undone.
void SongwriterComponent::writeTo (juce::ValueTree& node, const Rows& rows, juce::UndoManager* undo)
{
    node.removeAllChildren (undo);

    for (int i = 0; i < rows.names.size(); ++i)
    {
        auto publisher = node.getOrCreateChildWithName (publisherChild (i), undo);
        publisher.setProperty (publisherName, rows.names[i], undo);
        publisher.setProperty (pro, rows.pros[i], undo);
        publisher.setProperty (split, rows.splits[i], undo);
    }
}

// DONE: stores the page, adds new publishers to the song and marks the credit ready. Both undo
// histories are emptied because the writes below bypass them, and older steps undone later would
// act on a tree they no longer match.
void SongwriterComponent::saveToState()
{
    pageUndoManager->clearUndoHistory();
    creditUndoManager->clearUndoHistory();

    auto credit = currentCredit();
    auto node = credit.getChildWithName (SongWriterComponent);
    const auto rows = currentRows();

    {
        // A publisher node joins the tree before its properties are set. Without this flag, adding
        // the second of two would reload the table with one full row and one blank row.
        const juce::ScopedValueSetter<bool> ownWrites (writing, true);

        if (node.isValid())
        {
            node.setProperty (dateOfBirth, dateEditor.getDateText(), nullptr);
            writeTo (node, rows, nullptr);
        }

        for (const auto& name : rows.names)
        {
            auto publishers = state.getChildWithName (StateIds::PublisherGroup);

            if (publishers.isValid() && ! CreditTree::findSamePublisher (state, name).isValid())
                publishers.appendChild (CreditTree::createPublisher (name), nullptr);
        }
    }

    fieldsOnClose.saved();

    // Set after the other writes, so that whoever reacts to it finds the date and publishers in
    // place.
    if (credit.isValid())
        credit.setProperty (isReadyToLoad, true, nullptr);

    showScreen (ScreenIds::CreditScreenComponent);
}

void SongwriterComponent::nextButtonClicked() {}

void SongwriterComponent::backButtonClicked()
{
    // Undone before the reload, so the controls show the restored tree. The reload also resets
    // fieldsOnClose, and the dropped input isn't written on closing.
    pageUndoManager->undoCurrentTransactionOnly();
    refreshFromState();
    showScreen (ScreenIds::UnionComponent);
}

void SongwriterComponent::skipButtonClicked()
{
    // Finishes the credit without what the page holds unsaved.
    pageUndoManager->undoCurrentTransactionOnly();
    refreshFromState();
    // Emptied after the undo above, which needs the page's history to work from.
    CreditEditing::clearUndoHistories (creditUndoManager, pageUndoManager);

    if (auto credit = currentCredit(); credit.isValid())
        credit.setProperty (isReadyToLoad, true, nullptr);

    showScreen (ScreenIds::CreditScreenComponent);
}

void SongwriterComponent::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    AddCreditBaseComponent::valueTreePropertyChanged (tree, property);

    if (modificationBegan (tree, property))
        refreshFromState();
}

// A new credit blanks the controls before fieldsOnClose takes them as its starting point. A
// publisher added to the current credit from elsewhere reloads the page. With no current credit
// the lookup gives an invalid tree, which never equals the parent.
void SongwriterComponent::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree&)
{
    if (isCreditGroup (parent))
    {
        dateEditor.reset();
        publisherTable.clearRows();
        fieldsOnClose.loadedCurrentCredit();
    }

    if (! writing && parent == currentCredit().getChildWithName (SongWriterComponent))
        refreshFromState();
}

// The table's messages need no answer, because its rows are read when they are written.
void SongwriterComponent::actionListenerCallback (const juce::String&) {}

SongwriterComponent::SongwriterPopup::SongwriterPopup (SongwriterComponent& ownerPage, juce::ValueTree& stateRoot,
                                                       juce::UndoManager* creditUndo, juce::UndoManager* pageUndo)
    : PopupBaseComponent (stateRoot, creditUndo, pageUndo), owner (ownerPage)
{
    secondFont.setHeight (32.0f);
    titleFont.setHeight (28.0f);

    titleLabel.setFont (secondFont);
    titleLabel.setJustificationType (juce::Justification::centred);
    titleLabel.setText ("ADD PUBLISHER", juce::dontSendNotification);
    addAndMakeVisible (titleLabel);

    for (auto [label, text] : { std::make_pair (&publisherCaption, "PUBLISHER?"), std::make_pair (&proCaption, "PRO?"),
                                std::make_pair (&splitCaption, "SPLIT (PERCENT)?") })
    {
        label->setFont (titleFont);
        label->setJustificationType (juce::Justification::left);
        label->setText (text, juce::dontSendNotification);
        addAndMakeVisible (label);
    }

    for (auto* field : { &publisherField, &proField, &splitField })
    {
        ScreenColours::styleTextBox (*field, textBoxLAF, titleFont, "Enter");
        field->onTextChange = [this] { updateAddButton(); };
        addAndMakeVisible (field);
    }

    // Limits length and characters: "33.33" just fits, and a comma can't be typed, which suits the
    // decimal point getDoubleValue expects.
    splitField.setInputRestrictions (5, "0123456789.");

    percentLabel.setFont (titleFont);
    percentLabel.setJustificationType (juce::Justification::centred);
    percentLabel.setText ("%", juce::dontSendNotification);
    addAndMakeVisible (percentLabel);

    const auto addPicture = Artwork::lettering ("ADD", 188, 64);
    ScreenParts::setPictures (addButton, addPicture, addPicture, ScreenColours::hoverOverlay);
    addButton.setTitle ("ADD");
    addButton.setEnabled (false);
    addButton.onClick = [this] { addPublisherRow(); };
    addAndMakeVisible (addButton);
}

SongwriterComponent::SongwriterPopup::~SongwriterPopup()
{
    for (auto* field : { &publisherField, &proField, &splitField })
        field->setLookAndFeel (nullptr);
}

void SongwriterComponent::SongwriterPopup::resized()
{
    PopupBaseComponent::resized();
    background.setBounds (getLocalBounds());
    titleLabel.setBounds (0, 22, getWidth(), 32);
    publisherCaption.setBounds (69, 79, 300, 28);
    publisherField.setBounds (69, 110, 311, 58);
    proCaption.setBounds (69, 180, 300, 28);
    proField.setBounds (69, 211, 311, 58);
    splitCaption.setBounds (69, 282, 300, 28);
    splitField.setBounds (69, 313, 283, 58);
    percentLabel.setBounds (358, 313, 30, 58);
    addButton.setBounds (291, 647, 94, 32);
}

// Hides the popup but keeps the typed text, which is there again at the next opening.
void SongwriterComponent::SongwriterPopup::cancelButtonClicked()
{
    setVisible (false);
}

// PRO is left out of the test, so a publisher can be added without one.
void SongwriterComponent::SongwriterPopup::updateAddButton()
{
    addButton.setEnabled (publisherField.getText().isNotEmpty() && splitField.getText().isNotEmpty());
}

// Puts the row in the owner's table; the credit gets it later, through DONE or on closing.
void SongwriterComponent::SongwriterPopup::addPublisherRow()
{
    const auto proText = proField.getText();
    const auto publisherText = publisherField.getText();

    // The split stays the decimal number typed.
    const auto splitNumber = splitField.getText().getDoubleValue();
    owner.publisherTable.addRow (publisherText, proText, splitNumber);

    // Passing true sends the text change, so updateAddButton runs and turns ADD off for the next
    // publisher.
    publisherField.setText ({}, true);
    splitField.setText ({}, true);
    proField.setText ({}, true);
    setVisible (false);
}
