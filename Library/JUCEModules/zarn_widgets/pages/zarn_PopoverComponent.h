#pragma once

namespace zarn
{
/**
    A full-area overlay that darkens what lies under it and shows a white rounded box of fixed
    size; the base of every pop-over dialog. The owner adds it to its top-level component, sets
    its bounds to that component's area, centres the box and deletes the pop-over to close it.
*/
class PopoverComponent : public juce::Component
{
public:
    PopoverComponent (int boxWidth, int boxHeight);
    ~PopoverComponent() override;

    /** Moves the box so that its centre is at the point, repaints and lays out again. */
    void centreBoxAt (juce::Point<int> centre);

    /** The dialog box in this overlay's coordinates. */
    juce::Rectangle<int> getBoxBounds() const noexcept { return box; }

    /** Whether the pop-over edits the shown document, so that leaving, closing or reverting
        the document closes it first. */
    virtual bool editsDocument() const { return false; }

    /** Closes the pop-over as its "Cancel" would; nothing by default. */
    virtual void dismiss() {}

    /** Dismisses every shown pop-over in the component's window that edits the document. */
    static void dismissDocumentPopovers (juce::Component& anywhereInWindow);

    void parentHierarchyChanged() override;
    void paint (juce::Graphics& g) override;

protected:
    juce::Rectangle<int> box;
    juce::Colour backgroundColour { Palette::deepShade };
    juce::Colour boxColour { Palette::white };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PopoverComponent)
};
} // namespace zarn
