/*
 * Computes positions for a report page's menus and section, and draws the lines between them.
 * layOutBand cuts the band off the page and returns the rest for the section; paintBandSeparators
 * reads the positions set there, so the layout has to come first.
 */
#include "zarn_UnionPageMenus.h"

namespace zarn
{
namespace
{
constexpr int navigationWidth = 200;
constexpr int operationsWidth = 230;
constexpr int navigationTop = 5;
// The first operation's and the files' heading line up with the first section's name.
constexpr int operationsTop = 15;
constexpr int filesTop = 11;
constexpr int separatorInset = 20;

juce::Colour separatorColour()
{
    return Palette::hintGrey.withAlpha (0.5f);
}
} // namespace

juce::Rectangle<int> UnionPageMenus::layOutBand (juce::Rectangle<int> page, juce::Component& navigation,
                                                 juce::Component& operations, int operationsHeight, juce::Component& files)
{
    auto band = page.removeFromTop (juce::jmin (page.getHeight(), bandHeight));
    // Cuts a wanted height to what is left below the top offset: in a band of 120, the files start
    // at 11 and get 109. A band shorter than the offset gives 0.
    const auto height = [&band] (int top, int wanted) { return juce::jlimit (0, juce::jmax (0, band.getHeight() - top), wanted); };

    auto left = band.removeFromLeft (navigationWidth);
    navigation.setBounds (left.getX(), left.getY() + navigationTop, left.getWidth(), height (navigationTop, band.getHeight()));
    auto middle = band.removeFromLeft (operationsWidth);
    operations.setBounds (middle.getX(), middle.getY() + operationsTop, middle.getWidth(), height (operationsTop, operationsHeight));
    // The files take the width left after the two fixed columns, which may be none.
    files.setBounds (band.getX(), band.getY() + filesTop, band.getWidth(), height (filesTop, band.getHeight()));
    return page;
}

void UnionPageMenus::fitContent (juce::Viewport& view, ViewportChild& content)
{
    const auto w = view.getWidth();
    const auto h = view.getHeight();
    // The section's texts wrap: its height is asked at the width it will have.
    content.setSize (w, content.getHeight());
    auto needed = content.getContentHeight();

    // Scrolling costs the bar's width, and narrower text may wrap onto more lines, so the height
    // is asked again: in a view 800 wide with a bar of 10, at 790.
    if (needed > h)
    {
        content.setSize (juce::jmax (0, w - view.getScrollBarThickness()), content.getHeight());
        needed = content.getContentHeight();
    }

    // The position is kept, so a new fit does not itself scroll the section back to the top.
    content.setBounds (content.getX(), content.getY(), content.getWidth(), juce::jmax (h, needed));
}

void UnionPageMenus::paintBandSeparators (juce::Graphics& g, const juce::Component& operations, const juce::Component& files)
{
    g.setColour (separatorColour());
    // Each line is 2 wide and straddles the left edge of its part; with the inset at both ends it
    // is 120 - 40 = 80 high.
    for (const auto x : { operations.getX(), files.getX() })
        g.fillRect (x - 1, separatorInset, 2, bandHeight - 2 * separatorInset);
}

void UnionPageMenus::paintColumnSeparators (juce::Graphics& g, int belowNavigation, int belowOperations)
{
    g.setColour (separatorColour());
    g.fillRect (30, belowNavigation, 180, 2);
    g.fillRect (30, belowOperations, 180, 2);
}
} // namespace zarn
