namespace zarn
{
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
        { &cityPart, &city, "City" },
        { &statePart, &state, "State" },
        { &postCodePart, &postCode, "Post Code" },
    } };

    for (const auto& [part, value, hint] : parts)
    {
        addAndMakeVisible (*part);
        part->setTextToShowWhenEmpty (hint, Palette::hintGrey);
        part->getTextValue().referTo (*value);
        part->setEscapeAndReturnKeysConsumed (false);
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
    const auto h = getHeight();
    const auto r = w - w / 2;

    addressPart.setBounds (0, 0, w, h / 2);
    cityPart.setBounds (0, h / 2, w / 2, h - h / 2);
    statePart.setBounds (w / 2, h / 2, r / 3, h - h / 2);
    postCodePart.setBounds (w / 2 + r / 3, h / 2, r - r / 3, h - h / 2);
}

bool EditableAddressLabel::AddressEditor::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    if (key.isKeyCode (juce::KeyPress::returnKey))
    {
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
                order[(i + 1) % order.size()]->grabKeyboardFocus();
                break;
            }
        }

        return true;
    }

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

    for (const auto* part : { &city, &state, &postCode })
        if (const auto partText = part->toString(); partText.isNotEmpty())
            text << ", " << partText;

    return text;
}

juce::TextEditor* EditableAddressLabel::createEditorComponent()
{
    return new AddressEditor (address, city, state, postCode);
}

void EditableAddressLabel::editorAboutToBeHidden (juce::TextEditor* editor)
{
    const auto joined = getJoinedText();
    setText (joined, juce::sendNotificationAsync);

    // The label takes the frame's own text once it is hidden; make that the joined text too.
    editor->setText (joined, false);
    CentredEditableLabel::editorAboutToBeHidden (editor);
}
} // namespace zarn
