#include "zarn_ParticipantRowBase.h"

#include "zarn_OwnFontLabel.h"

namespace zarn
{
namespace
{
juce::String textOf (const juce::ValueTree& tree, const juce::Identifier& key)
{
    return tree[key].toString();
}

constexpr int maxAddressLines = 12;

/** The text drawn fitted into the lines at the width shows whole: the framework cuts a text
    that does not fit with an ellipsis, which adds dots to it. */
bool fitsWhole (const juce::Font& font, const juce::String& text, int width, int lines, float minimumHorizontalScale)
{
    juce::GlyphArrangement glyphs;
    glyphs.addFittedText (font, text, 0.0f, 0.0f, (float) juce::jmax (1, width), font.getHeight() * (float) lines,
                          juce::Justification::centred, lines, minimumHorizontalScale);
    int dots = 0;

    for (int i = 0; i < glyphs.getNumGlyphs(); ++i)
        dots += glyphs.getGlyph (i).getCharacter() == '.' ? 1 : 0;

    return dots <= text.retainCharacters (".").length();
}

/** Sets or clears a cell's frame by the rule of the form checks; true when the cell is missing. */
template <typename Cell>
bool markCell (Cell& cell, bool missing, bool checkOnly)
{
    if (! missing)
        cell.setHighlighted (false);
    else if (! checkOnly)
        cell.setHighlighted (true);

    return missing;
}
} // namespace

ParticipantRowBase::ParticipantRowBase (juce::ValueTree tree, const Keys& keys)
    : nameLabel ("Name"),
      addressLabel (textOf (tree, keys.address), textOf (tree, keys.city), textOf (tree, keys.state),
                    textOf (tree, keys.postCode)),
      ssnLabel (textOf (tree, keys.ssn)),
      removeButton (getEmbeddedSvgText ("TrashIconDark.svg"), getEmbeddedSvgText ("TrashIconDarkOver.svg"),
                    getEmbeddedSvgText ("TrashIconDarkDown.svg")),
      professionalTree (std::move (tree))
{
    nameLabel.setText (textOf (professionalTree, keys.name), juce::dontSendNotification);
    nameLabel.getTextValue().referTo (professionalTree.getPropertyAsValue (keys.name, nullptr));
    addressLabel.address.referTo (professionalTree.getPropertyAsValue (keys.address, nullptr));
    addressLabel.city.referTo (professionalTree.getPropertyAsValue (keys.city, nullptr));
    addressLabel.state.referTo (professionalTree.getPropertyAsValue (keys.state, nullptr));
    addressLabel.postCode.referTo (professionalTree.getPropertyAsValue (keys.postCode, nullptr));
    ssnLabel.value.referTo (professionalTree.getPropertyAsValue (keys.ssn, nullptr));

    // A long address wraps (the row grows) rather than being squashed.
    addressLabel.setMinimumHorizontalScale (1.0f);

    addressLabel.onEditorShow = [this] {
        if (onHeightChanged != nullptr)
            onHeightChanged();
    };
    addressLabel.onEditorHide = addressLabel.onEditorShow;
    removeButton.onClick = [this] {
        if (onRemove != nullptr)
            onRemove();
    };

    addAndMakeVisible (nameLabel);
    addAndMakeVisible (ssnLabel);
    addAndMakeVisible (addressLabel);
    addAndMakeVisible (removeButton);
    setOpaque (true);
}

ParticipantRowBase::~ParticipantRowBase() = default;

int ParticipantRowBase::getAddressHeightFor (int width, int minimum)
{
    const auto font = addressLabel.getLookAndFeel().getLabelFont (addressLabel);
    const auto border = addressLabel.getBorderSize();
    const auto text = addressLabel.getText();
    const auto textWidth = width - border.getLeftAndRight();
    auto lines = countWrappedLines (font, text, textWidth);

    // The label is drawn fitted into the lines its height holds, which evens them out: one
    // line more may be needed than the words wrapped one by one take.
    while (lines < maxAddressLines && ! fitsWhole (font, text, textWidth, lines, addressLabel.getMinimumHorizontalScale()))
        ++lines;

    return juce::jmax (minimum, (int) std::ceil (font.getHeight() * (float) lines) + border.getTopAndBottom() + 4);
}

bool ParticipantRowBase::highlightMissing (bool checkOnly)
{
    const bool nameMissing = nameLabel.getTextValue().toString().isEmpty();
    const bool addressMissing = addressLabel.address.toString().isEmpty() || addressLabel.city.toString().isEmpty()
        || addressLabel.state.toString().isEmpty();
    const bool ssnMissing = ssnLabel.getLastFour().length() < 4;

    bool missing = markCell (nameLabel, nameMissing, checkOnly);
    missing = markCell (addressLabel, addressMissing, checkOnly) || missing;
    missing = markCell (ssnLabel, ssnMissing, checkOnly) || missing;
    return missing;
}
} // namespace zarn
