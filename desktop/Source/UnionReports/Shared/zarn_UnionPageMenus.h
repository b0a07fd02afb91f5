#pragma once

#include <zarn_widgets/zarn_widgets.h>

namespace zarn
{
/**
    Where a union report page puts its section menu, its operations and its loaded files: a
    column left of the section shown, or, on a page narrower than usualWidth, a band of three
    parts side by side above it, so the section keeps the page's width.
*/
struct UnionPageMenus
{
    static constexpr int columnWidth = 240;
    static constexpr int usualWidth = 1000;
    static constexpr int bandHeight = 120;

    static bool inBand (int pageWidth) noexcept { return pageWidth < usualWidth; }

    /** Lays the three out in a band across the top of the page; returns what is left below. */
    static juce::Rectangle<int> layOutBand (juce::Rectangle<int> page, juce::Component& navigation, juce::Component& operations,
                                            int operationsHeight, juce::Component& files);

    /** Gives the section's content the view's width (less a bar when it scrolls) and the height
        it needs there, at least the view's. */
    static void fitContent (juce::Viewport& view, ViewportChild& content);

    /** The lines between the band's parts. */
    static void paintBandSeparators (juce::Graphics& g, const juce::Component& operations, const juce::Component& files);

    /** The lines under the column's menu and its operations, given their bottoms. */
    static void paintColumnSeparators (juce::Graphics& g, int belowNavigation, int belowOperations);
};
} // namespace zarn
