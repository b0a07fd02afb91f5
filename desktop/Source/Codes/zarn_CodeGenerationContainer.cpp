/*
 * Switches between two pages with a pair of tabs and shows the chosen one in a viewport. Both
 * pages are members, so the viewport only borrows them and each keeps its state while hidden. A
 * tab click leads through show() to resized(), which places the tabs and sizes the page. When the
 * page's narrowest width changes, the parent is asked asynchronously to lay out again.
 */
#include "zarn_CodeGenerationContainer.h"

namespace
{
constexpr int tabTop = 25;
constexpr int tabHeight = 50;
constexpr int minimumTabWidth = 180;
constexpr int maximumTabWidth = 240;
const juce::Colour background (zarn::Palette::buttonBlack);
} // namespace

CodeGenerationContainer::CodeGenerationContainer (zarn::Prompts& prompts)
    : zarn::ViewportChild ("Generate Codes"), codeView (prompts), generator (prompts)
{
    for (auto* tab : { &viewCodesTab, &generateCodesTab })
    {
        tab->setClickingTogglesState (true);
        tab->setRadioGroupId (tabRadioGroup);
        addAndMakeVisible (*tab);
    }

    viewport.setScrollBarsShown (true, true);
    addAndMakeVisible (viewport);

    generateCodesTab.onClick = [this] {
        // Turning one tab of a radio group on turns the other off, which can notify it too; only
        // the tab that is now on may show its page.
        if (generateCodesTab.getToggleState())
            show (generator);
    };

    viewCodesTab.onClick = [this] {
        if (viewCodesTab.getToggleState())
            show (codeView);
    };

    // The synchronous notification runs the handler set above, so the first page is in place when
    // the constructor ends.
    viewCodesTab.setToggleState (true, juce::sendNotificationSync);
}

CodeGenerationContainer::~CodeGenerationContainer()
{
    // Neither a queued update nor the viewport may reach the pages once they are destroyed.
    cancelPendingUpdate();
    viewport.setViewedComponent (nullptr, false);
}

int CodeGenerationContainer::tabColumnWidthFor (int parentWidth)
{
    // The division comes first and drops the remainder: 1450 gives 14 * 15 = 210. A parent of 1000
    // gives 150, raised to 180, and 2000 gives 300, cut to 240.
    return juce::jlimit (minimumTabWidth, maximumTabWidth, parentWidth / 100 * 15);
}

void CodeGenerationContainer::show (juce::Component& page)
{
    if (viewport.getViewedComponent() != &page)
        viewport.setViewedComponent (&page, false);

    // Needed even when the page stays the same, as its size may have to follow new content.
    resized();
}

void CodeGenerationContainer::parentHierarchyChanged()
{
    zarn::ViewportChild::parentHierarchyChanged();

    // Leaving the screen starts the next visit afresh; the tab chosen last stays.
    if (getParentComponent() == nullptr)
        generator.reset();
}

void CodeGenerationContainer::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

int CodeGenerationContainer::getNarrowestWidth()
{
    const auto page = viewport.getViewedComponent() == &codeView ? codeView.getNarrowestWidth() : generator.getNarrowestWidth();
    // Leaves room for a vertical scroll bar beside the page.
    return page + viewport.getScrollBarThickness();
}

void CodeGenerationContainer::handleAsyncUpdate()
{
    if (auto* parent = zarn::findViewportParent (this))
        parent->resized();
}

void CodeGenerationContainer::resized()
{
    // What the shown page needs changes with its tab and its rows: the window lays the screen
    // out again, after this layout has returned.
    if (const auto narrowest = getNarrowestWidth(); narrowest != laidOutNarrowest)
    {
        // Stored before the update is triggered, so the layout that follows finds the same value
        // and doesn't ask again.
        laidOutNarrowest = narrowest;
        triggerAsyncUpdate();
    }

    const auto parentWidth = getParentComponent() != nullptr ? getParentComponent()->getWidth() : getWidth();
    const auto narrow = getWidth() < narrowBelow;
    const auto tabWidth = narrow ? 0 : juce::jmin (getWidth(), tabColumnWidthFor (parentWidth));
    const auto top = narrow ? juce::jmin (getHeight(), tabHeight) : 0;
    const auto height = getHeight() - top;

    // A narrow screen puts the tabs side by side across the top, the second taking the odd pixel:
    // 401 splits into 200 and 201. Otherwise they stack in a column on the left.
    if (narrow)
    {
        viewCodesTab.setBounds (0, 0, getWidth() / 2, top);
        generateCodesTab.setBounds (getWidth() / 2, 0, getWidth() - getWidth() / 2, top);
    }
    else
    {
        viewCodesTab.setBounds (0, tabTop, tabWidth, juce::jlimit (0, tabHeight, height - tabTop));
        generateCodesTab.setBounds (0, tabTop + tabHeight, tabWidth, juce::jlimit (0, tabHeight, height - tabTop - tabHeight));
    }

    viewport.setBounds (tabWidth, top, getWidth() - tabWidth, height);

    if (auto* page = dynamic_cast<zarn::ViewportChild*> (viewport.getViewedComponent()))
    {
        const auto minimum = page == &codeView ? (narrow ? codeView.getNarrowestWidth() : codeView.getMinimumWidth())
                                               : (narrow ? generator.getNarrowestWidth() : generator.getMinimumWidth());
        const auto bar = viewport.getScrollBarThickness();
        // A page whose minimum exceeds the viewport keeps that minimum and scrolls sideways.
        auto width = juce::jmax (viewport.getWidth(), minimum);

        // The content's height depends on its width (texts that wrap).
        page->setSize (width, page->getHeight());
        auto pageHeight = juce::jmax (page->getContentHeight(), height);

        // A page that is too tall gives up the vertical bar's width, but never goes below its
        // minimum. With a viewport of 800 by 600, a bar of 8 and a minimum of 700, content 900
        // high makes the page 792 by 900.
        if (pageHeight > viewport.getHeight())
            width = juce::jmax (viewport.getWidth() - bar, minimum);

        // The horizontal bar takes height, so the page is filled only down to it and short content
        // needs no vertical bar. In the same viewport, a minimum of 900 and content 400 high give
        // 900 by 592.
        if (width > viewport.getWidth())
            pageHeight = juce::jmax (page->getContentHeight(), height - bar);

        page->setSize (juce::jmax (0, width), pageHeight);
    }
}
