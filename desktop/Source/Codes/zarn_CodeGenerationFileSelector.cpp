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
    g.setFont (zarn::Fonts::getMontserratRegular().withHeight (16.0f));
    g.drawText ("All RINs for an Album/EP/Single release must be selected and shown below to generate a GRid",
                sideMargin, 45, width, 20, juce::Justification::centredLeft, true);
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
