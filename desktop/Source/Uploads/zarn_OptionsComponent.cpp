/*
 * Lays out two labelled toggles, one below the other, between a heading and a footer line. Row
 * heights depend on the width because the labels wrap, so getHeightForWidth and resized must use
 * the same margins and gaps.
 */
#include "zarn_OptionsComponent.h"

#include "zarn_UploadSection.h"

OptionsComponent::OptionsComponent()
{
    addAndMakeVisible (makePrivate);
    addAndMakeVisible (lockEditing);
}

void OptionsComponent::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();

    UploadSection::paintBox (g, *this);

    g.setFont (zarn::Fonts::getMontserratBold().withHeight (18.0f));
    g.setColour (zarn::Palette::darkText);
    g.drawText (title, 50, 0, w - 50, juce::jmin (h, 50), juce::Justification::centredLeft, false);
    g.setColour (zarn::Palette::midGrey);
    // The footer line lies within the bottomHeight strip kept free below the second row.
    g.drawText ("See terms for full details", 10, h - 25, w - 20, 20, juce::Justification::centredRight, false);
}

int OptionsComponent::getHeightForWidth (int width) const
{
    const auto rowWidth = juce::jmax (0, width - 2 * sideMargin);
    // With row heights of 60 and 40 this gives 50 + 60 + 10 + 40 + 40 = 200.
    return rowsTop + makePrivate.getHeightForWidth (rowWidth) + rowGap + lockEditing.getHeightForWidth (rowWidth) + bottomHeight;
}

void OptionsComponent::resized()
{
    const auto width = juce::jmax (0, getWidth() - 2 * sideMargin);
    const auto first = makePrivate.getHeightForWidth (width);
    makePrivate.setBounds (sideMargin, rowsTop, width, first);
    lockEditing.setBounds (sideMargin, rowsTop + first + rowGap, width, lockEditing.getHeightForWidth (width));
}
