#pragma once

namespace zarn
{
/**
    The drop-down list of a SearchableListBox: at most 10 rows show, the rest scroll. Return and
    the cursor keys belong to the list; Backspace and typed characters go back to the owner.
*/
class PopupListBox : public juce::Component, public juce::ListBoxModel, public juce::KeyListener
{
public:
    /** The owner (the searchable list box) receives the keys the list does not use. */
    explicit PopupListBox (juce::KeyListener* owner);
    ~PopupListBox() override;

    /** Called with the text of the chosen row. */
    std::function<void (const juce::String&)> onRowSelected;

    /** Replaces the rows and fits the height to them. */
    void setItems (const juce::StringArray& newRows);

    /** Keeps x, y and width; the height becomes min(10, rows) row heights. */
    void updateSize();

    /** Brings the list to the front with keyboard focus and selects row 0. */
    void focusList();

    const juce::StringArray& getRows() const noexcept { return rows; }
    juce::ListBox& getListBox() noexcept { return listBox; }

    int maxVisibleRows = 10;

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void resized() override;

    int getNumRows() override;
    void paintListBoxItem (int rowNumber, juce::Graphics&, int width, int height, bool rowIsSelected) override;
    void listBoxItemClicked (int row, const juce::MouseEvent&) override;
    void returnKeyPressed (int lastRowSelected) override;

    bool keyPressed (const juce::KeyPress& key, juce::Component* originatingComponent) override;

private:
    void rowChosen (int row);

    juce::ListBox listBox { {}, nullptr };
    juce::StringArray rows;
    juce::KeyListener* owner = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PopupListBox)
};
} // namespace zarn
