#pragma once

#include "Frame/zarn_ScrollBarLAF.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <zarn_widgets/zarn_widgets.h>

/**
    A songwriter's publishers, one row each: the name, the PRO and the split in percent, and a
    button that removes the row. Widget state only; the songwriter page reads and fills it.
    Sends "enable next" after each row added and "disable next" when cleared.
*/
class SongWriterTableWidget : public juce::Component, public juce::ActionBroadcaster
{
public:
    SongWriterTableWidget();

    void addRow (const juce::String& publisherName, const juce::String& pro, double split);
    void clearRows();
    void layoutRows();

    /** The rows' splits, in row order. */
    juce::Array<double> getSplits() const;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** A split as the rows show it: up to six significant digits, no trailing zeros. */
    static juce::String formatSplit (double split);

    class SongWriterRow : public juce::Component
    {
    public:
        SongWriterRow (SongWriterTableWidget& table, const juce::String& publisherName, const juce::String& pro, double split,
                       int index);

        void removeButtonClicked();
        void resized() override;

        juce::Label nameLabel, proSplitLabel;
        juce::ImageButton removeButton;
        const juce::String publisherName, pro;
        const double split;
        int index;

        static constexpr int rowWidth = 349, rowHeight = 44;

    private:
        SongWriterTableWidget& owner;
    };

    ScrollBarLAF scrollLook;
    juce::Viewport viewport;
    juce::Component rowContainer;
    juce::OwnedArray<SongWriterRow> rows;
    int rowCount = 0;

private:
    juce::Image headerPicture;
    zarn::RetiredComponents retired;
};
