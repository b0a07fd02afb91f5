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
    const auto lines = countWrappedLines (font, addressLabel.getText(), width - border.getLeftAndRight());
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
