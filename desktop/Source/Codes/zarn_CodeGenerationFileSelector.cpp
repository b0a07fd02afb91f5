#include "zarn_CodeGenerationFileSelector.h"

#include "zarn_CodeSectionLook.h"

namespace
{
using CodeSectionLook::sideMargin;
constexpr int buttonTop = 75;
constexpr int buttonWidth = 120;
constexpr int buttonHeight = 40;
constexpr int buttonGap = 15;
constexpr int ruleTop = 125;
constexpr int tableTop = 135;
constexpr int heightBesideTable = 160;
using CodeSectionLook::outlineColour;
using CodeSectionLook::textColour;
} // namespace

CodeGenerationFileSelector::CodeGenerationFileSelector (Listener& selectorListener)
    : zarn::ViewportChild ("RINs"), listener (selectorListener)
{
    addAndMakeVisible (selectButton);
    addAndMakeVisible (clearButton);
    addAndMakeVisible (table);

    selectButton.onClick = [this] { listener.selectFiles (false); };
    clearButton.onClick = [this] { listener.clearFiles (true); };
}

juce::Font CodeGenerationFileSelector::getDescriptionFont()
{
    return zarn::Fonts::getMontserratRegular().withHeight (16.0f);
}

int CodeGenerationFileSelector::getMinimumWidth()
{
    const auto line = (int) std::ceil (getDescriptionFont().getStringWidthFloat (description));
    const auto tableWidth = CodeGeneratorTable::iconColumnWidth + table.getWidthToShowColumns (2);
    return 2 * sideMargin + juce::jmax (line, tableWidth, 2 * buttonWidth + buttonGap);
}

int CodeGenerationFileSelector::getContentHeight()
{
    return table.getData().getNumRows() * table.getTable().getRowHeight() + table.getTable().getHeaderHeight()
        + heightBesideTable;
}

void CodeGenerationFileSelector::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
    g.setColour (outlineColour);
    g.drawRect (getLocalBounds(), 1);

    const auto width = juce::jmax (0, getWidth() - 2 * sideMargin);
    g.setColour (textColour);
    g.setFont (zarn::Fonts::getMontserratBold().withHeight (20.0f));
    g.drawText ("RINs", sideMargin, 15, width, 30, juce::Justification::centredLeft, true);
    g.setFont (getDescriptionFont());
    g.drawText (description, sideMargin, 45, width, 20, juce::Justification::centredLeft, true);
    g.fillRect (0, ruleTop, getWidth(), 2);
}

void CodeGenerationFileSelector::resized()
{
    selectButton.setBounds (sideMargin, buttonTop, buttonWidth, buttonHeight);
    clearButton.setBounds (selectButton.getRight() + buttonGap, buttonTop, buttonWidth, buttonHeight);

    const auto tableHeight = table.getData().getNumRows() * table.getTable().getRowHeight()
        + table.getTable().getHeaderHeight();
    table.setBounds (sideMargin, tableTop, juce::jmax (0, getWidth() - 2 * sideMargin),
                     juce::jlimit (0, juce::jmax (0, getHeight() - tableTop), tableHeight));
}
