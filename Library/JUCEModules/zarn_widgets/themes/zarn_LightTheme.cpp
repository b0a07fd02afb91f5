namespace zarn
{
LightTheme::LightTheme()
{
    const std::initializer_list<std::pair<int, juce::uint32>> colours {
        { juce::TextButton::buttonColourId, 0xff1c1c1c },
        { juce::TextButton::buttonOnColourId, 0xff1c1c1c },
        { juce::TextButton::textColourOffId, 0xff333434 },
        { juce::TextButton::textColourOnId, 0xff333434 },
        { juce::ToggleButton::textColourId, 0xff333434 },
        { juce::ToggleButton::tickColourId, 0xff8500d1 },
        { juce::ToggleButton::tickDisabledColourId, 0xff333434 },
        { juce::TextEditor::backgroundColourId, 0xffffffff },
        { juce::TextEditor::textColourId, 0xff333434 },
        { juce::TextEditor::highlightedTextColourId, 0xff333434 },
        { juce::ScrollBar::thumbColourId, 0xff8500d1 },
        { juce::ScrollBar::trackColourId, 0xffffffff },
        { juce::ScrollBar::backgroundColourId, 0xffffffff },
        { juce::ComboBox::backgroundColourId, 0xffffffff },
        { juce::ComboBox::textColourId, 0xff333434 },
        { juce::ComboBox::arrowColourId, 0xff8500d1 },
        { juce::PopupMenu::backgroundColourId, 0xffffffff },
        { juce::PopupMenu::textColourId, 0xff333434 },
        { juce::PopupMenu::highlightedBackgroundColourId, 0xff8500d1 },
        { juce::PopupMenu::highlightedTextColourId, 0xfff1f2f2 },
        { juce::Label::backgroundColourId, 0xffffffff },
        { juce::Label::textColourId, 0xff333434 },
        { juce::Label::textWhenEditingColourId, 0xff333434 },
        { juce::TooltipWindow::backgroundColourId, 0xffe9e9e9 },
        { juce::TooltipWindow::outlineColourId, 0xffe9e9e9 },
        { juce::TooltipWindow::textColourId, 0xff333434 },
        { juce::ListBox::backgroundColourId, 0xffffffff },
        { juce::ListBox::textColourId, 0xff333434 },
        { juce::ListBox::outlineColourId, 0xff333434 },
        { juce::TableHeaderComponent::outlineColourId, 0x00000000 },
    };

    for (const auto& [id, argb] : colours)
        setColour (id, juce::Colour (argb));

    setDefaultSansSerifTypefaceName ("Montserrat");
}

void LightTheme::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                                       bool over, bool down)
{
    const auto colour = ButtonBackground::baseColour (button, backgroundColour, over, down, false);
    const auto area = ButtonBackground::area (button);

    g.setColour (colour);
    g.fillRect (area);
    g.drawRect (area, 1.0f);
}

juce::Font LightTheme::getTextButtonFont (juce::TextButton& button, int)
{
    if (dynamic_cast<juce::AlertWindow*> (button.getParentComponent()) != nullptr)
        return Fonts::getRobotoBold().withHeight (18.0f);

    if (dynamic_cast<ColouredButton*> (&button) != nullptr)
        return Fonts::getAlteDin1451().withHeight (20.0f);

    if (dynamic_cast<LightToggleButton*> (&button) != nullptr)
        return Fonts::getMontserratSemiBold().withHeight (14.0f);

    return Fonts::getMontserratRegular().withHeight (14.0f);
}

void LightTheme::drawToggleWith (juce::Graphics& g, juce::ToggleButton& button, bool over, bool down, const juce::Font& font)
{
    const auto tickSide = juce::jmin (15.0f, (float) button.getHeight() * 0.75f) * 1.1f;
    const auto* parent = button.getParentComponent();
    const bool enabled = button.isEnabled() && (parent == nullptr || parent->isEnabled());

    drawTickBox (g, button, 4.0f, ((float) button.getHeight() - tickSide) * 0.5f, tickSide, tickSide,
                 button.getToggleState(), enabled, over, down);

    g.setColour (button.findColour (juce::ToggleButton::textColourId));
    g.setFont (font);

    if (! enabled)
        g.setOpacity (0.5f);

    const auto textX = juce::roundToInt (tickSide) + 10;
    g.drawFittedText (button.getButtonText(), textX, 0, juce::jmax (0, button.getWidth() - textX - 2),
                      button.getHeight(), juce::Justification::centredLeft, 10);
}

void LightTheme::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool over, bool down)
{
    drawToggleWith (g, button, over, down, Fonts::getMontserratBold().withHeight (18.0f));
}

void LightTheme::drawTickBox (juce::Graphics& g, juce::Component& component, float x, float y, float w, float h,
                              bool ticked, bool, bool, bool)
{
    const juce::Rectangle<float> box (x, y, w, h);
    g.setColour (component.findColour (juce::ToggleButton::tickDisabledColourId));

    if (! ticked)
    {
        g.drawRoundedRectangle (box, 4.0f, 1.0f);
        return;
    }

    g.drawRoundedRectangle (box, 4.0f, 2.0f);

    const auto tick = getTickShape (0.75f);
    const juce::Rectangle<float> tickArea (x + 3.0f, y + 4.0f, juce::jmax (0.0f, w - 6.0f), juce::jmax (0.0f, h - 8.0f));
    g.setColour (component.findColour (juce::ToggleButton::tickColourId));
    g.fillPath (tick, tick.getTransformToScaleToFit (tickArea, false));
}

juce::Font LightTheme::getPopupMenuFont()
{
    return Fonts::getMontserratRegular().withPointHeight (14.0f);
}

juce::Font LightTheme::getComboBoxFont (juce::ComboBox&)
{
    return Fonts::getMontserratRegular().withHeight (14.0f);
}

juce::PopupMenu::Options LightTheme::getOptionsForComboBoxPopupMenu (juce::ComboBox& box, juce::Label& label)
{
    auto options = juce::LookAndFeel_V4::getOptionsForComboBoxPopupMenu (box, label);
    const auto area = options.getTargetScreenArea();

    if (area.getHeight() > 300)
        options = options.withTargetScreenArea (area.withHeight (300));

    return options;
}

juce::Font LightTheme::getLabelFont (juce::Label& label)
{
    auto* parent = label.getParentComponent();

    if (dynamic_cast<LightMenuToggleButton*> (parent) != nullptr || dynamic_cast<SvgWithLabel*> (parent) != nullptr)
        return Fonts::getMontserratSemiBold().withHeight (20.0f);

    return Fonts::getMontserratRegular().withHeight (16.0f);
}

void LightTheme::fillResizableWindowBackground (juce::Graphics& g, int, int, const juce::BorderSize<int>&, juce::ResizableWindow&)
{
    g.fillAll (juce::Colour (0xff3a3a3a));
}

void LightTheme::drawResizableWindowBorder (juce::Graphics& g, int, int, const juce::BorderSize<int>&, juce::ResizableWindow&)
{
    g.fillAll (juce::Colour (0x00ffffff));
}

void LightTheme::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    const juce::Rectangle<int> bounds (width, height);

    g.setColour (findColour (juce::TooltipWindow::backgroundColourId));
    g.fillRoundedRectangle (bounds.toFloat(), 5.0f);

    g.setColour (findColour (juce::TooltipWindow::outlineColourId));
    g.drawRoundedRectangle (0.5f, 0.5f, (float) width - 1.0f, (float) height - 1.0f, 5.0f, 1.0f);

    juce::AttributedString attributed;
    attributed.setJustification (juce::Justification::centred);
    attributed.append (text, Fonts::getMontserratRegular().withHeight (13.0f), findColour (juce::TooltipWindow::textColourId));

    juce::TextLayout layout;
    layout.createLayoutWithBalancedLineLengths (attributed, 400.0f);
    layout.draw (g, bounds.toFloat());
}

void LightTheme::drawTableHeaderColumn (juce::Graphics& g, juce::TableHeaderComponent& header, const juce::String& columnName,
                                        int, int width, int height, bool isMouseOver, bool isMouseDown, int columnFlags)
{
    const auto highlight = header.findColour (juce::TableHeaderComponent::highlightColourId);

    if (isMouseDown)
        g.fillAll (highlight);
    else if (isMouseOver)
        g.fillAll (highlight.withMultipliedAlpha (0.625f));

    juce::Rectangle<int> area (4, 0, width - 8, height);

    if ((columnFlags & (juce::TableHeaderComponent::sortedForwards | juce::TableHeaderComponent::sortedBackwards)) != 0)
    {
        const auto forwards = (columnFlags & juce::TableHeaderComponent::sortedForwards) != 0;
        juce::Path triangle;
        triangle.addTriangle (0.0f, 0.0f, 0.5f, forwards ? -0.8f : 0.8f, 1.0f, 0.0f);

        const auto piece = area.removeFromRight (height / 2).reduced (2).toFloat();
        g.setColour (juce::Colour (0x99000000));
        g.fillPath (triangle, triangle.getTransformToScaleToFit (piece, true));
    }

    g.setColour (header.findColour (juce::TableHeaderComponent::textColourId));
    g.setFont (Fonts::getMontserratBold().withHeight (18.0f));
    g.drawFittedText (columnName, area, juce::Justification::centredLeft, 1);
}
} // namespace zarn
