#pragma once

#include <zarn_widgets/zarn_widgets.h>

/**
    A titled block of lines under a participant's roles (its publishers or its studios) that
    follows one tree of the participant: any change below that tree refreshes the lines. With no
    line it shows a warning icon and a text saying what is missing.
*/
class CollapsedReferenceList : public zarn::ViewportChild, private juce::ValueTree::Listener
{
public:
    /** The warning shown while the block has no line. */
    class EmptyListAlertComponent : public juce::Component
    {
    public:
        EmptyListAlertComponent();
        ~EmptyListAlertComponent() override;

        /** Stores the text and repaints. */
        void setText (const juce::String& newText);
        const juce::String& getText() const noexcept { return text; }

        void paint (juce::Graphics& g) override;

    private:
        std::shared_ptr<const juce::Drawable> icon;
        juce::String text;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EmptyListAlertComponent)
    };

    /** Follows the given tree (shared) for the block's lifetime. */
    CollapsedReferenceList (const juce::String& title, const juce::ValueTree& treeToWatch);
    ~CollapsedReferenceList() override;

    /** Passes the text to the empty-list warning. */
    void setEmptyListText (const juce::String& text);

    /** Reads the lines again; the warning shows exactly when there is none. */
    void refresh();

    const juce::StringArray& getShownItems() const noexcept { return items; }
    const juce::String& getTitle() const noexcept { return title; }
    EmptyListAlertComponent& getEmptyListAlert() noexcept { return emptyListAlert; }

    /** The block's height: 50 with no line, else 20 per line plus 30. */
    static int heightFor (int numItems) noexcept { return numItems == 0 ? 50 : 20 * numItems + 30; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    int getContentHeight() override;

protected:
    /** The tree the block follows. */
    const juce::ValueTree& getWatchedTree() const noexcept { return watchedTree; }

    /** The lines to show, in order. */
    virtual juce::StringArray getItems() = 0;

private:
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override { refresh(); }
    void valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&) override { refresh(); }
    void valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int) override { refresh(); }

    juce::ValueTree watchedTree;
    EmptyListAlertComponent emptyListAlert;
    juce::String title;
    juce::StringArray items;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CollapsedReferenceList)
};
