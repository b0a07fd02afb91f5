/*
 * Shows and edits one musician as a card bound to the musician's ValueTree. The constructor ties
 * the boxes, the doubles label and the leader tick to tree properties, so edits land in the form
 * without a save step. The layout has a top row of name, address and SSN and a lower row of the
 * remaining fields, which splits in two on a narrow card. getContentHeight() and resized() rely on
 * the same address height and the same stacking test and must be changed together.
 */
#include "zarn_UnionFormParticipantEditor.h"

#include "UnionReports/Shared/zarn_UnionFormIds.h"

namespace zarn
{
namespace
{
constexpr int boxRowPitch = 50;

/** The card's columns at its width: the SSN and doubles column at the right, the cells left of it. */
struct Columns
{
    int right = 0, rightWidth = 0, cells = 0;
};

// The 70 pixels taken off are the 20 at the left edge and the 50 at the right that hold the remove
// button. A width of 800 leaves 730: 150 for the right column, which starts at 580, and 570 for
// the cells after a gap of 10. Each step is clamped, so a tiny width gives zeros and no negative
// sizes. Callers add the left 20 themselves.
Columns columnsFor (int width)
{
    const auto inner = juce::jmax (0, width - 70);
    const auto rightWidth = juce::jmin (inner, 150);
    const auto right = inner - rightWidth;
    return { right, rightWidth, right - juce::jmin (right, 10) };
}
} // namespace

UnionFormParticipantEditor::SessionLeaderToggleButton::SessionLeaderToggleButton()
{
    addAndMakeVisible (toggle);
}

void UnionFormParticipantEditor::SessionLeaderToggleButton::resized()
{
    // The tick is as high as the cell, centred in its first 150 pixels.
    const auto side = juce::jmin (getHeight(), 75);
    // In a cell 200 wide and 25 high the side is 25 and x is 75 - 12 = 63.
    toggle.setBounds (juce::jmax (0, juce::jmin (getWidth(), 150) / 2 - side / 2), 0, side, side);
}

void UnionFormParticipantEditor::Theme::drawTickBox (juce::Graphics& g, juce::Component& component, float x, float y,
                                                     float w, float h, bool ticked, bool isEnabled,
                                                     bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // The white goes under the tick drawn by the base theme, and the red frame comes last so that
    // it lies on top of both.
    g.setColour (juce::Colours::white);
    g.fillRect (x, y, w, h);
    LightTheme::drawTickBox (g, component, x, y, w, h, ticked, isEnabled, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);

    if (owner.isLeaderHighlighted())
    {
        g.setColour (Palette::errorRed);
        g.drawRoundedRectangle (x, y, w, h, 4.0f, 2.0f);
    }
}

UnionFormParticipantEditor::UnionFormParticipantEditor (const UnionProfessional& professionalToShow, bool oddPosition)
    : ParticipantRowBase (professionalToShow.tree, { UnionIds::employees_name, UnionIds::home_address, IDs::city, IDs::state, IDs::post_code, UnionIds::social_security_number }),
      professional (professionalToShow),
      background (oddPosition ? zarn::Palette::paleLilac : zarn::Palette::lightGrey)
{
    cartageBox.addItem ("Regular", 1);
    cartageBox.addItem ("Large", 2);
    cartageBox.setTextWhenNothingSelected ("None");
    scaleBox.addItem ("Single", 1);
    scaleBox.addItem ("Double", 2);

    // The order matters: captions are added in this order, and stacksBoxes() reads the cartage and
    // scale captions by their indices 4 and 5.
    const std::pair<juce::Component*, const char*> fields[] {
        { &nameLabel, "NAME" },
        { &addressLabel, "ADDRESS" },
        { &ssnLabel, "SSN LAST 4" },
        { &leaderCell, "SESSION LEADER" },
        { &cartageBox, "CARTAGE" },
        { &scaleBox, "SCALE" },
        { &doublesLabel, "# OF DOUBLES" },
    };

    for (const auto& [field, text] : fields)
    {
        addAndMakeVisible (field);
        field->setColour (juce::Label::outlineColourId, Palette::midGrey);
        field->setColour (juce::Label::backgroundColourId, Palette::white);

        auto* caption = captions.add (std::make_unique<juce::Label> ("ParticipantEditorFieldLabel", text));
        caption->setBorderSize ({});
        caption->setColour (juce::Label::backgroundColourId, Palette::transparentWhite);
        // An attached label follows its field and sits above it, which is why resized() places no
        // captions but leaves 25 pixels or more free over each row.
        caption->attachToComponent (field, false);
    }

    for (auto* label : { static_cast<juce::Label*> (&addressLabel), static_cast<juce::Label*> (&ssnLabel),
                         static_cast<juce::Label*> (&doublesLabel) })
        label->setJustificationType (juce::Justification::centredLeft);

    // The flag is written before the callback runs, so when the table then clears the other rows
    // this musician already leads. Switching off only writes the flag, which also ends the chain
    // when the table switches a row off.
    leaderCell.toggle.onClick = [this] {
        const bool on = leaderCell.toggle.getToggleState();
        professional.is_leader = on;

        if (on && onLeaderChosen)
            onLeaderChosen();
    };

    // The tick shows who leads, also for a row rebuilt over a leader.
    leaderCell.toggle.setToggleState (professional.is_leader.get(), juce::dontSendNotification);
    setLookAndFeel (&theme);

    // The box and the tree property share one value from here on. The null undo manager means
    // these edits are not recorded for undo.
    cartageBox.getValueObject().referTo (professional.tree.getPropertyAsValue (UnionIds::cartage_type, nullptr));
    scaleBox.getValueObject().referTo (professional.tree.getPropertyAsValue (UnionIds::scale_type, nullptr));
    doublesLabel.setText (professional.no_of_doubles.get(), juce::dontSendNotification);
    doublesLabel.getTextValue().referTo (professional.tree.getPropertyAsValue (UnionIds::no_of_doubles, nullptr));
    scaleBox.setSelectedId (1, juce::sendNotificationAsync);
}

UnionFormParticipantEditor::~UnionFormParticipantEditor()
{
    // The theme is a member and is destroyed before the Component base, so the component has to
    // let go of it here.
    setLookAndFeel (nullptr);
}

void UnionFormParticipantEditor::setLeaderHighlighted (bool shouldBeHighlighted)
{
    // The theme reads this flag while drawing, so the change shows only after a repaint.
    leaderHighlighted = shouldBeHighlighted;
    repaint();
    leaderCell.toggle.repaint();
}

// Repeats the arithmetic of columnsFor() and resized() for the address cell and must stay in step
// with them. At a width of 800 the cells are 570, the name takes 285, and the address gets 285 -
// 10 = 275.
int UnionFormParticipantEditor::getAddressWidth (int width)
{
    const auto d = juce::jmax (0, width - 70 - juce::jmin (juce::jmax (0, width - 70), 150));
    const auto cells = d - juce::jmin (d, 10);
    const auto name = cells / 2;
    return cells - name - juce::jmin (cells - name, 10);
}

int UnionFormParticipantEditor::getAddressHeight()
{
    const auto width = getAddressWidth (getWidth());
    // An open address editor supplies its own height for the width, while a closed one starts from
    // a single line of 25.
    return getAddressHeightFor (width, isAddressEditorOpen() ? EditableAddressLabel::AddressEditor::getHeightFor (width) : 25);
}

// Compares the width each box would have beside the leader cell with the widest text it must show,
// its caption included. At a card width of 800 that is (570 - 150 - 10) / 2 - 5 = 200. On a very
// narrow card the result is negative, which is below any need, so the boxes stack.
bool UnionFormParticipantEditor::stacksBoxes (int width)
{
    const auto cells = columnsFor (width).cells;
    const auto beside = (cells - juce::jmin (cells, 150) - 10) / 2 - 5;
    const std::pair<juce::ComboBox*, const juce::Label*> boxes[] = { { &cartageBox, captions[4] }, { &scaleBox, captions[5] } };
    auto needed = 0;

    for (const auto& [box, caption] : boxes)
    {
        const auto captionWidth = caption->getFont().getStringWidthFloat (caption->getText());
        needed = juce::jmax (needed, comboBoxWidthToShowItsTexts (*box), (int) std::ceil (captionWidth));
    }

    return beside < needed;
}

int UnionFormParticipantEditor::getContentHeight()
{
    // With a one-line address this gives 125, or 175 when the boxes are stacked.
    return 100 + getAddressHeight() + (stacksBoxes (getWidth()) ? boxRowPitch : 0);
}

void UnionFormParticipantEditor::paint (juce::Graphics& g)
{
    g.fillAll (background);
    g.setColour (Palette::outlineGrey);
    g.drawRect (getLocalBounds(), 1);
}

void UnionFormParticipantEditor::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto [a, rw, d] = columnsFor (w);
    // The lower row is measured from the bottom, so a taller address pushes it down. At a height
    // of 125, b0 is 75 and y3 is 75 + 30 - 25 = 80; at 175, stacked, y3 is 130 and the row above
    // it starts at 80.
    const auto b0 = juce::jmax (0, h - 50);
    const auto l1 = juce::jmin (b0, 25);

    ssnLabel.setBounds (a + 20, 30, rw, l1);
    const auto e = juce::jmin (d, d / 2);
    nameLabel.setBounds (20, 30, e, l1);
    const auto g = juce::jmin (d - e, 10);
    addressLabel.setBounds (20 + e + g, 30, d - e - g, getAddressHeight());

    const auto l2 = juce::jmin (b0 - l1, 25);
    const auto y3 = b0 + 30 - l2;

    if (stacksBoxes (w))
    {
        const auto y2 = y3 - boxRowPitch;
        doublesLabel.setBounds (a + 20, y2, rw, l2);
        leaderCell.setBounds (20, y2, juce::jmin (d, 150), l2);
        // The two boxes share the full cell width here: with d at 300 each gets 145, at x 20 and
        // 175.
        const auto c2 = juce::jmax (0, (d - 10) / 2);
        cartageBox.setBounds (20, y3, c2, l2);
        scaleBox.setBounds (20 + c2 + 10, y3, juce::jmax (0, d - c2 - 10), l2);
    }
    else
    {
        layOutBoxRow (d, a, rw, y3, l2);
    }

    const auto m = juce::jmin (w, 50);
    // Centres the 30 pixel button in the card's last 50 pixels: at a width of 800 it starts at
    // 760. The vertical centre follows the card's whole height.
    removeButton.setBounds (w + m / 2 - m - 15, h / 2 - 15, 30, 30);
}

// Each width and gap is taken from what is left, so the row never runs past the cells. With d at
// 570 the leader cell is 150 wide at 20, cartage 205 at 180 and scale 195 at 395, ending at 590,
// which is 20 + 570.
void UnionFormParticipantEditor::layOutBoxRow (int d, int a, int rw, int y2, int l2)
{
    doublesLabel.setBounds (a + 20, y2, rw, l2);
    const auto w3 = juce::jmin (d, 150);
    leaderCell.setBounds (20, y2, w3, l2);
    const auto g4 = juce::jmin (d - w3, 10);
    const auto x4 = 20 + w3 + g4;
    const auto d2 = d - w3 - g4;
    const auto c2 = juce::jmin (d2, d2 / 2);
    cartageBox.setBounds (x4, y2, c2, l2);
    const auto g5 = juce::jmin (d2 - c2, 10);
    scaleBox.setBounds (x4 + c2 + g5, y2, d2 - c2 - g5, l2);
}
} // namespace zarn
