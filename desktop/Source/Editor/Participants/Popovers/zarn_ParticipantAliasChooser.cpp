/*
 * Lists the names in a popover and reports the picked one to the owner. The list's selection is
 * the only state: its change callback enables the Next button, and a click on Next reads it again
 * before calling onNameSelected. Plain Up and Down move the selection here, while other keys go to
 * the handler shared with the buttons.
 */
#include "zarn_ParticipantAliasChooser.h"

#include "zarn_ChooserControls.h"

namespace
{
constexpr int boxSize = 500;
constexpr int scrollBarThickness = 12;
constexpr int maxListHeight = 280;
} // namespace

ParticipantAliasChooser::Theme::Theme (ParticipantAliasChooser& owner) : chooser (owner)
{
    setColour (juce::ScrollBar::thumbColourId, zarn::Palette::midGrey);
}

// Fonts are chosen by the label's identity, not its text, which is why the theme keeps a reference
// to its chooser.
juce::Font ParticipantAliasChooser::Theme::getLabelFont (juce::Label& label)
{
    if (&label == &chooser.titleLabel)
        return zarn::Fonts::getMontserratBold().withHeight (24.0f);

    if (&label == &chooser.subtitleLabel)
        return zarn::Fonts::getRobotoRegular().withHeight (20.0f);

    return zarn::LightTheme::getLabelFont (label);
}

ParticipantAliasChooser::ParticipantAliasChooser (const juce::StringArray& names)
    : zarn::PopoverComponent (boxSize, boxSize)
{
    setLookAndFeel (&theme);

    titleLabel.setColour (juce::Label::textColourId, zarn::Palette::accentPurple);
    addAndMakeVisible (titleLabel);
    addAndMakeVisible (subtitleLabel);

    viewport.setScrollBarThickness (scrollBarThickness);
    // Passing false leaves ownership here: the list is a member, so the viewport must not delete
    // it.
    viewport.setViewedComponent (&list, false);
    addAndMakeVisible (viewport);

    for (const auto& name : names)
        list.addItem (std::make_unique<AliasListItem> (name));

    list.onSelectionChanged = [this] { nextButton.setEnabled (list.getSelectedItem() != nullptr); };

    nextButton.setEnabled (false);
    nextButton.onClick = [this] {
        if (auto* item = list.getSelectedItem(); item != nullptr && onNameSelected != nullptr)
            onNameSelected (item->getButtonText());
    };
    addChooserButtons (*this, nextButton, cancelButton, onCancel);
}

ParticipantAliasChooser::~ParticipantAliasChooser()
{
    viewport.setViewedComponent (nullptr, false);
    // The theme is a member and dies before the Component base, which must not still point to it.
    setLookAndFeel (nullptr);
}

void ParticipantAliasChooser::moveSelection (int step)
{
    const auto count = list.getNumItems();

    if (count == 0)
        return;

    const auto current = list.indexOf (list.getSelectedItem());
    // A negative index means nothing is selected: Down then starts at the first item, Up at the
    // last. There is no wrapping: with 3 items, Down from index 2 gives 3, which fails the range
    // check below and leaves the selection alone.
    const auto target = current < 0 ? (step > 0 ? 0 : count - 1) : current + step;

    if (target != current && juce::isPositiveAndBelow (target, count))
        list.selectItem (target);
}

bool ParticipantAliasChooser::keyPressed (const juce::KeyPress& key)
{
    const auto modifiers = key.getModifiers();
    const auto plain = ! (modifiers.isShiftDown() || modifiers.isCtrlDown() || modifiers.isAltDown());

    if (plain && (key.getKeyCode() == juce::KeyPress::upKey || key.getKeyCode() == juce::KeyPress::downKey))
    {
        moveSelection (key.getKeyCode() == juce::KeyPress::downKey ? 1 : -1);
        // The arrows count as handled even when the selection cannot move, so they don't travel on
        // to a parent component.
        return true;
    }

    return handleChooserKey (key, nextButton, cancelButton);
}

void ParticipantAliasChooser::resized()
{
    auto content = box.reduced (50, 25);
    layoutChooserButtons (content, nextButton, cancelButton);

    // The buttons are laid out against the whole content; the rows come from its top.
    content = box.reduced (50, 25);
    titleLabel.setBounds (content.removeFromTop (30));
    content.removeFromTop (10);
    subtitleLabel.setBounds (content.removeFromTop (20));
    content.removeFromTop (40);
    // With a box 500 high, 450 remain after the margins and 350 after the rows above, so the limit
    // of 280 applies.
    viewport.setBounds (content.removeFromTop (juce::jmin (content.getHeight(), maxListHeight)));
    layoutListInViewport (viewport, list);
}
