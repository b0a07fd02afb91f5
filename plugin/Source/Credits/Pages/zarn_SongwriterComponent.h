#pragma once

#include "zarn_AddCreditBaseComponent.h"
#include "Credits/Parts/zarn_SongWriterTableWidget.h"
#include "Widgets/zarn_DateEditor.h"

/**
    The songwriter page, the last of a credit that writes music or words: the date of birth and
    the publishers with their PRO and split. DONE writes them into the current credit, adds
    publishers the song does not know yet and finishes the credit. Closing the editor writes
    what changed since the page loaded into the credit it was loaded from.
*/
class SongwriterComponent : public AddCreditBaseComponent, public juce::ActionListener
{
public:
    SongwriterComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);
    ~SongwriterComponent() override;

    void resized() override;

    void refreshFromState() override;
    void saveToState();
    void nextButtonClicked() override;
    void backButtonClicked() override;
    void skipButtonClicked() override;

    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void actionListenerCallback (const juce::String& message) override;

    /** The "ADD PUBLISHER" popup: a publisher, its PRO and its split, added as a row. */
    class SongwriterPopup : public PopupBaseComponent
    {
    public:
        SongwriterPopup (SongwriterComponent& owner, juce::ValueTree& stateRoot, juce::UndoManager* creditUndo,
                         juce::UndoManager* pageUndo);
        ~SongwriterPopup() override;

        void resized() override;
        void cancelButtonClicked() override;
        void updateAddButton();
        void addPublisherRow();

        juce::Label titleLabel, publisherCaption, proCaption, splitCaption;
        juce::TextEditor publisherField, proField, splitField;
        juce::ImageButton addButton;
        juce::Label percentLabel;

        using PopupBaseComponent::cancelButton;

    private:
        SongwriterComponent& owner;
    };

    juce::Label titleLabel, dobCaption;
    DateEditor dateEditor;
    SongWriterTableWidget publisherTable;
    SongwriterPopup publisherPopup;
    juce::ImageButton addPublisherButton, doneButton;

    using OVBaseComponent::cancelButton;

private:
    struct Rows
    {
        juce::StringArray names, pros;
        juce::Array<double> splits;
    };

    Rows currentRows() const;
    void writeTo (juce::ValueTree& node, const Rows& rows, juce::UndoManager* undo);

    bool writing = false;
};
