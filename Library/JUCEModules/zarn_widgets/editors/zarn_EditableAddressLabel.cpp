/*
 * Edits a four-part address inside a label that shows it as one joined text. The label owns four
 * values; when editing starts it creates a frame whose parts refer to those values, so typing
 * changes them at once. The frame is a text editor only because a label requires one: it takes no
 * focus itself and handles Return, Escape and Tab for its parts. When editing ends, the label's
 * text is rebuilt from the values.
 */
namespace zarn
{
namespace
{
constexpr const char* cityHint = "City";
constexpr const char* stateHint = "State";
constexpr const char* postCodeHint = "Post Code";

// The width a part needs to show the text whole in the parts' font: the text editor's border
// and indents, and room for the caret.
int partWidthFor (const juce::String& text)
{
    const auto font = Fonts::getMontserratRegular().withHeight (16.0f);
    // Rounded up so that no fraction of a pixel is cut off: a text 30.2 wide needs 31 + 2 + 8 + 4
    // = 45.
    return (int) std::ceil (font.getStringWidthFloat (text)) + 2 + 2 * 4 + 4;
}
} // namespace

bool EditableAddressLabel::AddressEditor::fitsOneRow (int width)
{
    // Measures the hints, not the texts, so the number of rows depends on the width alone and
    // getHeightFor agrees with resized.
    return partWidthFor (cityHint) + partWidthFor (stateHint) + partWidthFor (postCodeHint) <= width;
}

int EditableAddressLabel::AddressEditor::getHeightFor (int width)
{
    return (fitsOneRow (width) ? 2 : 3) * partHeight;
}

EditableAddressLabel::AddressEditor::AddressEditor (juce::Value& address, juce::Value& city, juce::Value& state,
                                                    juce::Value& postCode)
{
    setMultiLine (true, true);
    setReturnKeyStartsNewLine (false);
    setTabKeyUsedAsCharacter (false);
    setEscapeAndReturnKeysConsumed (false);
    setCaretVisible (false);
    setScrollbarsShown (false);
    setPopupMenuEnabled (false);
    setWantsKeyboardFocus (false);

    const std::array<std::tuple<OrvaneTextEditor*, juce::Value*, const char*>, 4> parts { {
        { &addressPart, &address, "Address" },
        { &cityPart, &city, cityHint },
        { &statePart, &state, stateHint },
        { &postCodePart, &postCode, postCodeHint },
    } };

    for (const auto& [part, value, hint] : parts)
    {
        addAndMakeVisible (*part);
        part->setTextToShowWhenEmpty (hint, Palette::hintGrey);
        // Both now share one value source, so edits reach the label's value without a copying
        // step.
        part->getTextValue().referTo (*value);
        part->setEscapeAndReturnKeysConsumed (false);
        // Key listeners are asked before the part's own key handling, which lets the frame take
        // Tab, Return and Escape first.
        part->addKeyListener (this);
    }
}

EditableAddressLabel::AddressEditor::~AddressEditor()
{
    for (auto* part : { &addressPart, &cityPart, &statePart, &postCodePart })
        part->removeKeyListener (this);
}

void EditableAddressLabel::AddressEditor::resized()
{
    juce::TextEditor::resized();

    const auto w = getWidth();
    const auto rows = fitsOneRow (w) ? 2 : 3;
    // Two rows in a height of 80 are 40 each; in a height of 50 they stay at 30 and run past the
    // bottom.
    const auto row = juce::jmax (partHeight, getHeight() / rows);

    // State and post code as wide as their hints or texts need, city the rest (half at most).
    const auto need = [] (OrvaneTextEditor& part, const char* hint) {
        return juce::jmax (partWidthFor (hint), partWidthFor (part.getText()));
    };

    addressPart.setBounds (0, 0, w, row);

    if (rows == 2)
    {
        // At width 300, r is 150. If state needs 55 and post code 90, they get 55 and 100, and
        // city the remaining 145. State and post code together take at least r, which holds city
        // to half unless its hint needs more.
        const auto r = w - w / 2;
        const auto state = juce::jmax (r / 3, need (statePart, stateHint));
        const auto post = juce::jmax (r - r / 3, need (postCodePart, postCodeHint));
        // City keeps the width of its hint when the others ask for too much. At width 300, with a
        // city hint of 45, state 200 and post code 100, the widths become 45, 200 and 55.
        const auto cityWidth = juce::jlimit (juce::jmin (w, partWidthFor (cityHint)), w, w - state - post);
        const auto stateWidth = juce::jmin (state, w - cityWidth);
        cityPart.setBounds (0, row, cityWidth, row);
        statePart.setBounds (cityWidth, row, stateWidth, row);
        postCodePart.setBounds (cityWidth + stateWidth, row, w - cityWidth - stateWidth, row);
        return;
    }

    cityPart.setBounds (0, row, w, row);
    const auto state = juce::jmin (w, juce::jmax (w / 3, need (statePart, stateHint)));
    statePart.setBounds (0, 2 * row, state, row);
    postCodePart.setBounds (state, 2 * row, w - state, row);
}

bool EditableAddressLabel::AddressEditor::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    if (key.isKeyCode (juce::KeyPress::returnKey))
    {
        // The label listens to the frame and not to its parts, so the key is passed on as the
        // frame's own.
        returnPressed();
        return true;
    }

    if (key.isKeyCode (juce::KeyPress::escapeKey))
    {
        escapePressed();
        return true;
    }

    const auto modifiers = key.getModifiers();

    if (key.isKeyCode (juce::KeyPress::tabKey) && ! modifiers.isShiftDown() && ! modifiers.isCtrlDown()
        && ! modifiers.isAltDown())
    {
        const std::array<OrvaneTextEditor*, 4> order { &addressPart, &cityPart, &statePart, &postCodePart };

        for (size_t i = 0; i < order.size(); ++i)
        {
            if (order[i]->hasKeyboardFocus (false))
            {
                // The remainder wraps from post code (3 + 1) % 4 = 0 to address. Without the
                // break, the loop would meet the newly focused part and move on again, always
                // ending at address.
                order[(i + 1) % order.size()]->grabKeyboardFocus();
                break;
            }
        }

        return true;
    }

    // Tab with a modifier and other keys are left to the part's own handling.
    return false;
}

EditableAddressLabel::EditableAddressLabel (const juce::String& address_, const juce::String& city_,
                                            const juce::String& state_, const juce::String& postCode_)
    : CentredEditableLabel ({})
{
    address = address_;
    city = city_;
    state = state_;
    postCode = postCode_;
    setText (getJoinedText(), juce::sendNotificationAsync);
}

EditableAddressLabel::~EditableAddressLabel() = default;

juce::String EditableAddressLabel::getJoinedText() const
{
    auto text = address.toString();

    // Address "1 High St", no city, state "NY" and post code "10001" give "1 High St, NY, 10001".
    for (const auto* part : { &city, &state, &postCode })
        if (const auto partText = part->toString(); partText.isNotEmpty())
            text << ", " << partText;

    return text;
}

juce::TextEditor* EditableAddressLabel::createEditorComponent()
{
    // The label that asks for the editor takes ownership of it; the values belong to this label
    // and must outlive the editor.
    return new AddressEditor (address, city, state, postCode);
}

void EditableAddressLabel::editorAboutToBeHidden (juce::TextEditor* editor)
{
    // The values are already up to date here, as the parts write to them during editing. The
    // frame's own text is not, since no part writes to it.
    const auto joined = getJoinedText();
    setText (joined, juce::sendNotificationAsync);

    // The label takes the frame's own text once it is hidden; make that the joined text too.
    editor->setText (joined, false);
    CentredEditableLabel::editorAboutToBeHidden (editor);
}
} // namespace zarn
