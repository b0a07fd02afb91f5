/*
 * Builds, arranges and paints alert windows with the program's own buttons, fonts and colours.
 * Creation first makes the window and its buttons, then enlarges it, finds the buttons again by
 * their labels and places them from the right edge. Painting happens later and reads the colours
 * set in the constructor back through the window. Button order matters throughout: the first one
 * is the highlighted choice, and the last one of two or three returns 0.
 */
namespace zarn
{
// drawAlertBox fetches the alert colours with findColour, so a colour set on a single window takes
// precedence over these.
AlertWindowLookAndFeel::AlertWindowLookAndFeel()
{
    setColour (juce::AlertWindow::backgroundColourId, Palette::white);
    setColour (juce::AlertWindow::outlineColourId, Palette::alertOutline);
    setColour (juce::AlertWindow::textColourId, Palette::black);
    setColour (juce::ProgressBar::backgroundColourId, Palette::lightGrey);
    setColour (juce::ProgressBar::foregroundColourId, Palette::accentPurple);
}

juce::Typeface::Ptr AlertWindowLookAndFeel::getTypefaceForFont (const juce::Font& font)
{
    // Embedded typefaces are tried first; other fonts fall back to the JUCE lookup.
    if (auto face = Fonts::findEmbeddedTypeface (font))
        return face;

    return juce::LookAndFeel_V4::getTypefaceForFont (font);
}

juce::AlertWindow* AlertWindowLookAndFeel::createAlertWindowWithActionButtons (const juce::String& title, const juce::String& message,
                                                                               const juce::String& button1, const juce::String& button2,
                                                                               const juce::String& button3, juce::MessageBoxIconType iconType,
                                                                               int numButtons, juce::Component* associatedComponent)
{
    // The window is returned as a raw pointer, and the caller takes over its ownership.
    auto* alert = new ActionAlertWindow (title, message, iconType, associatedComponent);

    if (numButtons == 1)
    {
        // A lone button returns 0 and answers both Escape and Return, so either key closes the
        // alert with the same result.
        alert->addButton (new PrimaryActionButton (button1), 0,
                          juce::KeyPress (juce::KeyPress::escapeKey), juce::KeyPress (juce::KeyPress::returnKey));
        return alert;
    }

    // Each shortcut is the lower-case first letter of the label, so "Save" answers to the s key.
    const juce::KeyPress shortcut1 ((int) juce::CharacterFunctions::toLowerCase (button1[0]), 0, 0);
    juce::KeyPress shortcut2 ((int) juce::CharacterFunctions::toLowerCase (button2[0]), 0, 0);

    // With labels such as "Save" and "Skip" both letters would be s. The first button keeps the
    // key and the second gets an empty key press, so one key never stands for two answers.
    if (shortcut1 == shortcut2)
        shortcut2 = juce::KeyPress();

    if (numButtons == 2)
    {
        alert->addButton (new PrimaryActionButton (button1), 1, juce::KeyPress (juce::KeyPress::returnKey), shortcut1);
        alert->addButton (new SecondaryActionButton (button2), 0, juce::KeyPress (juce::KeyPress::escapeKey), shortcut2);
    }
    else if (numButtons == 3)
    {
        // With three buttons the first has just its letter and Return is not assigned. The results
        // are 1, 2 and 0 from first to last, with Escape on the 0.
        alert->addButton (new PrimaryActionButton (button1), 1, shortcut1);
        alert->addButton (new SecondaryActionButton (button2), 2, shortcut2);
        alert->addButton (new SecondaryActionButton (button3), 0, juce::KeyPress (juce::KeyPress::escapeKey));
    }

    return alert;
}

juce::AlertWindow* AlertWindowLookAndFeel::createAlertWindow (const juce::String& title, const juce::String& message,
                                                              const juce::String& button1, const juce::String& button2,
                                                              const juce::String& button3, juce::MessageBoxIconType iconType,
                                                              int numButtons, juce::Component* associatedComponent)
{
    auto* alert = createAlertWindowWithActionButtons (title, message, button1, button2, button3,
                                                      iconType, numButtons, associatedComponent);

    if (auto* actionAlert = dynamic_cast<ActionAlertWindow*> (alert))
        actionAlert->setDraggable (false);

    // This adds 25 on each side, so a window of 350 by 150 becomes 400 by 200. The sizes below
    // must be read after it, since the buttons are placed from the new right and bottom edges.
    alert->setBounds (alert->getBounds().expanded (25));

    const auto width = alert->getWidth();
    const auto height = alert->getHeight();
    int offset = 0;
    int slot = 0;

    for (auto* button : getAlertButtons (button1, button2, button3, *alert))
    {
        if (button != nullptr)
        {
            // The slot number counts empty slots too, so the highlight belongs to the first label
            // and does not pass to the second when the first button is not found.
            const bool primary = slot == 0;
            button->setColour (juce::TextButton::buttonColourId, (primary ? Palette::accentPurple : Palette::white));
            button->setColour (juce::TextButton::textColourOffId, (primary ? Palette::white : Palette::accentPurple));

            const auto bw = button->getWidth();
            const auto bh = button->getHeight();
            // Buttons run leftwards with gaps of 10. In a window 400 wide, a first button of 100
            // starts at 400 - 100 - 0 - 25 = 275 and raises the offset to 110; a second of 80
            // starts at 185 and ends at 265.
            button->setTopLeftPosition (width - bw - offset - 25, height - bh - 25);
            offset += bw + 10;
        }

        ++slot;
    }

    return alert;
}

std::array<juce::TextButton*, 3> AlertWindowLookAndFeel::getAlertButtons (const juce::String& button1, const juce::String& button2,
                                                                          const juce::String& button3, juce::AlertWindow& alert)
{
    // Slots follow the order of the labels passed in, not the order of the children. A label
    // without a visible button leaves its slot null, so callers must test each one. The labels
    // must differ for each button to get its own slot.
    std::array<juce::TextButton*, 3> slots { nullptr, nullptr, nullptr };

    for (auto* child : alert.getChildren())
    {
        auto* button = dynamic_cast<juce::TextButton*> (child);

        // Hidden children are the framework's placeholder buttons (see ActionAlertWindow).
        if (button == nullptr || ! button->isVisible())
            continue;

        const auto label = button->getButtonText();

        if (label == button1)
            slots[0] = button;
        else if (label == button2)
            slots[1] = button;
        else if (label == button3)
            slots[2] = button;
    }

    return slots;
}

void AlertWindowLookAndFeel::drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert,
                                           const juce::Rectangle<int>&, juce::TextLayout& textLayout)
{
    const auto w = alert.getWidth();
    const auto h = alert.getHeight();

    g.setColour (alert.findColour (juce::AlertWindow::outlineColourId));
    g.drawRoundedRectangle (juce::Rectangle<int> (0, 0, w, h).toFloat(), 5.0f, 1.0f);

    // The outline is drawn before the clip region shrinks by one pixel per side, so the background
    // fill cannot paint over it. The limits at 0 keep a tiny window from giving a negative size.
    const juce::Rectangle<int> inner (1, 1, juce::jmax (0, w - 2), juce::jmax (0, h - 2));
    g.reduceClipRegion (inner);

    g.setColour (alert.findColour (juce::AlertWindow::backgroundColourId));
    g.fillRoundedRectangle (inner.toFloat(), 5.0f);

    g.setColour (alert.findColour (juce::AlertWindow::textColourId));

    // At width 400 the text area starts at 21 and is 378 wide, so it ends at 399, the inner right
    // edge. Under a width of 22 its width stays at 0.
    const auto textX = 1 + juce::jmin (w - 2, 20);
    const auto textWidth = juce::jmax (w - 22, 0);
    const auto textHeight = h - 2 - getAlertWindowButtonHeight() - 20;
    // The layout has already been broken into lines, so this area positions the text and does not
    // wrap it again.
    textLayout.draw (g, juce::Rectangle<int> (textX, 30, textWidth, juce::jmax (0, textHeight)).toFloat());
}

juce::Font AlertWindowLookAndFeel::getAlertWindowTitleFont()
{
    return Fonts::getRobotoBold().withHeight (21.0f);
}

juce::Font AlertWindowLookAndFeel::getAlertWindowMessageFont()
{
    return Fonts::getRobotoRegular().withHeight (18.0f);
}
} // namespace zarn
