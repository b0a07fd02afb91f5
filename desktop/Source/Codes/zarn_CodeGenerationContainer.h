#pragma once

#include "zarn_CodeGenerator.h"
#include "zarn_CodeView.h"
#include "Navigation/zarn_ScreenWidth.h"

/**
    The "Generate Codes" screen: the tabs "View Codes" (the history, shown first) and "Generate
    Codes" beside a viewport showing one of the two pages; on a narrow screen the tabs lie side by
    side above it. Leaving the screen empties the generation page.
*/
class CodeGenerationContainer final : public zarn::ViewportChild, public zarn::Screen, public ScreenWidth, private juce::AsyncUpdater
{
public:
    explicit CodeGenerationContainer (zarn::Prompts& prompts);
    ~CodeGenerationContainer() override;

    zarn::LightMenuToggleButton& getViewCodesTab() noexcept { return viewCodesTab; }
    zarn::LightMenuToggleButton& getGenerateCodesTab() noexcept { return generateCodesTab; }
    zarn::Viewport& getViewport() noexcept { return viewport; }
    CodeGenerator& getGenerator() noexcept { return generator; }
    CodeView& getCodeView() noexcept { return codeView; }

    /** The width of the tab column for a parent width. */
    static int tabColumnWidthFor (int parentWidth);

    static constexpr int tabRadioGroup = 272532;

    /** Below this width the tabs lie above the page. */
    static constexpr int narrowBelow = 800;

    /** The narrowest the shown page reads whole at, with the tabs above it. */
    int getNarrowestWidth() override;

    void parentHierarchyChanged() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void show (juce::Component& page);
    void handleAsyncUpdate() override;

    int laidOutNarrowest = 0;

    zarn::LightMenuToggleButton generateCodesTab { "Generate Codes" };
    zarn::LightMenuToggleButton viewCodesTab { "View Codes" };
    zarn::Viewport viewport;
    CodeView codeView;
    CodeGenerator generator;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CodeGenerationContainer)
};
