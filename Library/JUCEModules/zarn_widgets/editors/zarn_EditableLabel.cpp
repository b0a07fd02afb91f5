/*
 * Shows a label that highlights itself under the mouse and turns into an editor on a click. Mouse
 * enter and exit both lead to one function that switches colours and icon together, and the icon
 * hands its own exit back to the label so the highlight can end from either. The derived labels
 * build on this: each editor is made by the base version first and then narrowed, down to digits
 * only.
 */
#include <ZarnWidgetsData.h>

namespace zarn
{
EditableLabel::EditIcon::EditIcon()
    : pencil (juce::ImageCache::getFromMemory (ZarnWidgetsData::edit_pencil_png, ZarnWidgetsData::edit_pencil_pngSize))
{
    setInterceptsMouseClicks (false, false);
}

EditableLabel::EditIcon::~EditIcon() = default;

void EditableLabel::EditIcon::mouseExit (const juce::MouseEvent& e)
{
    // Leaving the icon for another spot on the label is not leaving the label, so the parent hears
    // of it only when the mouse is outside both.
    if (auto* parent = getParentComponent())
        if (! parent->isMouseOver (true))
            parent->mouseExit (e.getEventRelativeTo (parent));
}

void EditableLabel::EditIcon::paint (juce::Graphics& g)
{
    const auto w = juce::jmax (0, getWidth() - 2);
    const auto h = juce::jmax (0, getHeight() - 2);
    const auto side = juce::jmin (w, h);
    // Keeps the square at the right with a 1 px margin: at 60 x 40, w is 58, side 38 and x 21, so
    // it ends at 59.
    const auto x = 1 + w - side;

    g.setColour (Palette::greyTint);
    g.fillRoundedRectangle (juce::Rectangle<int> (x, 1, side, h).toFloat(), 3.0f);

    g.drawImage (pencil, juce::Rectangle<int> (x + 4, 5, juce::jmax (0, side - 8), juce::jmax (0, h - 8)).toFloat(),
                 juce::RectanglePlacement::stretchToFit);
}

EditableLabel::EditableLabel (const juce::String& name) : juce::Label (name, {})
{
    LabelEditorColours::removeFrom (*this);
    // Added hidden; setHovered shows it.
    addChildComponent (editIcon);
    // Single and double clicks start editing, and the last false means that losing focus keeps the
    // edits.
    setEditable (true, true, false);
}

EditableLabel::~EditableLabel() = default;

void EditableLabel::setHovered (bool hovered)
{
    struct NormalLook
    {
        juce::Colour outline, background;
    };

    // Must come before the setColour calls below, or the hover colours would be captured as the
    // normal ones.
    static const NormalLook normal { findColour (juce::Label::outlineColourId), findColour (juce::Label::backgroundColourId) };

    if (hovered)
    {
        setColour (juce::Label::outlineColourId, Palette::outlineGrey);
        setColour (juce::Label::backgroundColourId, Palette::lightGrey);
    }
    else
    {
        setColour (juce::Label::outlineColourId, normal.outline);
        setColour (juce::Label::backgroundColourId, normal.background);
    }

    editIcon.setVisible (hovered);
}

void EditableLabel::mouseEnter (const juce::MouseEvent&)
{
    setHovered (true);
}

void EditableLabel::mouseExit (const juce::MouseEvent&)
{
    // The icon lies on the label, so moving onto it must not end the highlight.
    if (! editIcon.isMouseOver (true))
        setHovered (false);
}

void EditableLabel::resized()
{
    juce::Label::resized();

    const auto w = juce::jmax (0, getWidth() - 4);
    const auto h = juce::jmax (0, getHeight() - 4);
    const auto side = juce::jmin (w, h);
    // At 100 x 30, side is 26 and x is 2 + 96 - 26 = 72, which leaves 2 px at the right.
    editIcon.setBounds (2 + w - side, 2, side, side);
}

juce::TextEditor* EditableLabel::createEditorComponent()
{
    auto* editor = juce::Label::createEditorComponent();
    LabelEditorColours::applyTo (*this, *editor);
    editor->setBorder ({});
    // Matches the label's alignment, so the text does not jump sideways when editing starts.
    editor->setJustification (getJustificationType());
    return editor;
}

CentredEditableLabel::CentredEditableLabel (const juce::String& name) : EditableLabel (name)
{
    setJustificationType (juce::Justification::centred);
}

NumericEditableLabel::NumericEditableLabel (const juce::String& name, int maximumDigits_)
    : CentredEditableLabel (name), maximumDigits (maximumDigits_)
{
}

NumericEditableLabel::~NumericEditableLabel() = default;

juce::TextEditor* NumericEditableLabel::createEditorComponent()
{
    auto* editor = CentredEditableLabel::createEditorComponent();
    // The true hands the filter to the editor, which deletes it.
    editor->setInputFilter (new juce::TextEditor::LengthAndCharacterRestriction (maximumDigits, "0123456789"), true);
    return editor;
}
} // namespace zarn
