#pragma once

#include "Frame/zarn_ScreenLookAndFeels.h"
#include "Frame/zarn_ScrollBarLAF.h"

/**
    The record label search: a search field over the record-label list, at most 20 matching
    rows to tick, and a row offering the typed name as a label that is not listed.

    It tells its page through action messages: "enable next" / "disable next" (a label is
    chosen or entered, or none), "label registered with Orvane" / "label not registered with
    Orvane" (the name is the listed label chosen, or not). Typing after a choice keeps next
    enabled and marks the name registered only while it still equals the chosen listed label
    ignoring case; a blank name disables next.
*/
class LabelNameSearchTable : public juce::Component, public juce::ActionBroadcaster
{
public:
    class LabelRow : public juce::Component
    {
    public:
        LabelRow (LabelNameSearchTable& owner, const juce::String& name, int index);
        ~LabelRow() override;

        void resized() override;

        LabelNameSearchTable& owner;
        juce::String labelName;
        int index;
        TextBoxLAF look;
        juce::ToggleButton tick;
        juce::Label nameLabel;
    };

    /** A search over the given names, by default the built-in record-label list. */
    explicit LabelNameSearchTable (juce::StringArray labelNames = defaultLabels());
    ~LabelNameSearchTable() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Runs the search for the text: the current name becomes the text, the rows and the add
        row follow. Sends nothing. */
    void setSearchText (const juce::String& text);

    /** Shows a stored name: its listed row ticked, or the add row ticked for a name that is
        not listed; sends what the page must know. */
    void selectLabel (const juce::String& name);

    /** A row's tick was clicked: that listed label becomes the name. */
    void labelChosen (LabelRow& row);

    /** The name the page saves. */
    const juce::String& getCurrentLabel() const noexcept { return currentLabel; }

    int getNumRows() const noexcept { return rows.size(); }
    LabelRow* getRow (int index) const noexcept { return rows[index]; }

    static juce::StringArray defaultLabels();

    static constexpr const char* enableNext = "enable next";
    static constexpr const char* disableNext = "disable next";
    static constexpr const char* registered = "label registered with Orvane";
    static constexpr const char* notRegistered = "label not registered with Orvane";
    static constexpr int maximumRows = 20;

    juce::TextEditor searchField;
    juce::ImageButton clearButton;
    juce::Label addLabel;
    juce::ToggleButton addTick;

private:
    void setCurrentLabel (const juce::String& name);
    void updateAddRow (const juce::String& text);
    bool filterRows (const juce::String& text);
    void addRow (int index, const juce::String& name);
    void layoutRows();
    void addTickClicked();
    void clearClicked();
    void textTyped();
    void untickRows();

    TextBoxLAF tickLook;
    ScrollBarLAF scrollLook;
    juce::Viewport viewport;
    juce::Component content;
    juce::OwnedArray<LabelRow> rows;
    juce::Image heading, searchIcon;
    juce::StringArray labels;
    juce::String currentLabel;

    // The choice the typed name is held against: whether a label was chosen or entered, and
    // the listed label chosen (empty for an entered one).
    bool hasChoice = false;
    juce::String chosenListedLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LabelNameSearchTable)
};
