/*
 * Sets the light colours for JUCE's widgets and the toolkit's own, then draws buttons, toggles,
 * tooltips and table headers when JUCE calls back. Several callbacks choose by context: fonts
 * depend on the type of the button or of its direct parent, and table headers on their sort flags.
 * Toggle drawing runs through drawToggleWith, which places the box, calls drawTickBox and then
 * writes the text beside it. Alert windows and typeface lookup come from AlertWindowLookAndFeel,
 * and text order is left to ReadingOrder.
 */
namespace zarn
{
LightTheme::LightTheme()
{
    // The toolkit's own widgets, TableComponent and MultiStepProgressBar, get their colours here
    // as well. IDs not listed keep what the base classes set.
    const std::initializer_list<std::pair<int, juce::Colour>> colours {
        { juce::TextButton::buttonColourId, Palette::buttonBlack },
        { juce::TextButton::buttonOnColourId, Palette::buttonBlack },
        { juce::TextButton::textColourOffId, Palette::darkText },
        { juce::TextButton::textColourOnId, Palette::darkText },
        { juce::ToggleButton::textColourId, Palette::darkText },
        { juce::ToggleButton::tickColourId, Palette::accentPurple },
        { juce::ToggleButton::tickDisabledColourId, Palette::darkText },
        { juce::TextEditor::backgroundColourId, Palette::white },
        { juce::TextEditor::textColourId, Palette::darkText },
        { juce::TextEditor::highlightedTextColourId, Palette::darkText },
        { juce::ScrollBar::thumbColourId, Palette::accentPurple },
        { juce::ScrollBar::trackColourId, Palette::white },
        { juce::ScrollBar::backgroundColourId, Palette::white },
        { juce::ComboBox::backgroundColourId, Palette::white },
        { juce::ComboBox::textColourId, Palette::darkText },
        { juce::ComboBox::arrowColourId, Palette::accentPurple },
        { juce::PopupMenu::backgroundColourId, Palette::white },
        { juce::PopupMenu::textColourId, Palette::darkText },
        { juce::PopupMenu::highlightedBackgroundColourId, Palette::accentPurple },
        { juce::PopupMenu::highlightedTextColourId, Palette::paleButtonText },
        { juce::Label::backgroundColourId, Palette::white },
        { juce::Label::textColourId, Palette::darkText },
        { juce::Label::textWhenEditingColourId, Palette::darkText },
        { juce::TooltipWindow::backgroundColourId, Palette::lightGrey },
        { juce::TooltipWindow::outlineColourId, Palette::lightGrey },
        { juce::TooltipWindow::textColourId, Palette::darkText },
        { juce::ListBox::backgroundColourId, Palette::white },
        { juce::ListBox::textColourId, Palette::darkText },
        { juce::ListBox::outlineColourId, Palette::darkText },
        { juce::TableHeaderComponent::outlineColourId, Palette::transparent },
        { TableComponent::evenRowColourId, Palette::lightGrey },
        { TableComponent::oddRowColourId, Palette::white },
        { TableComponent::selectedRowColourId, Palette::selectionBlue },
        { MultiStepProgressBar::reachedColourId, Palette::accentPurple },
        { MultiStepProgressBar::unreachedColourId, Palette::midGrey },
        { MultiStepProgressBar::trackColourId, Palette::trackGrey },
    };

    for (const auto& [id, colour] : colours)
        setColour (id, colour);

    setDefaultSansSerifTypefaceName ("Montserrat");
}

void LightTheme::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                                       bool over, bool down)
{
    const auto colour = ButtonBackground::baseColour (button, backgroundColour, over, down, false);
    const auto area = ButtonBackground::area (button);

    g.setColour (colour);
    g.fillRect (area);
    // The rim lies over the fill in the same colour, so it looks denser when the colour is
    // translucent: 0.5 over 0.5 gives an alpha of 0.75.
    g.drawRect (area, 1.0f);
}

juce::Font LightTheme::getTextButtonFont (juce::TextButton& button, int)
{
    // The order decides: a ColouredButton placed directly in an alert window gets Roboto at 18,
    // not DIN at 20. Only the direct parent is tested, so a button nested deeper in an alert falls
    // through to the later cases.
    if (dynamic_cast<juce::AlertWindow*> (button.getParentComponent()) != nullptr)
        return Fonts::getRobotoBold().withHeight (18.0f);

    if (dynamic_cast<ColouredButton*> (&button) != nullptr)
        return Fonts::getAlteDin1451().withHeight (20.0f);

    if (dynamic_cast<LightToggleButton*> (&button) != nullptr)
        return Fonts::getMontserratSemiBold().withHeight (14.0f);

    return Fonts::getMontserratRegular().withHeight (14.0f);
}

// For a button 120 wide and 16 high, the tick side is 12 x 1.1 = 13.2 and the box sits at x 4, y
// 1.4. The text starts at 13 + 10 = 23 and is 120 - 23 - 2 = 95 wide.
void LightTheme::drawToggleWith (juce::Graphics& g, juce::ToggleButton& button, bool over, bool down, const juce::Font& font)
{
    // The box stops growing at a button height of 20, where 0.75 of the height reaches 15 and the
    // side is 16.5.
    const auto tickSide = juce::jmin (15.0f, (float) button.getHeight() * 0.75f) * 1.1f;
    const auto* parent = button.getParentComponent();
    const bool enabled = button.isEnabled() && (parent == nullptr || parent->isEnabled());

    drawTickBox (g, button, 4.0f, ((float) button.getHeight() - tickSide) * 0.5f, tickSide, tickSide,
                 button.getToggleState(), enabled, over, down);

    g.setColour (button.findColour (juce::ToggleButton::textColourId));
    g.setFont (font);

    // This has to follow setColour, which would replace the opacity again. It affects the text
    // only, since the box is already drawn.
    if (! enabled)
        g.setOpacity (0.5f);

    const auto textX = juce::roundToInt (tickSide) + 10;
    // The jmax keeps the text width from going negative on a button narrower than the box and its
    // margins.
    ReadingOrder::drawFittedText (g, button.getButtonText(), { textX, 0, juce::jmax (0, button.getWidth() - textX - 2), button.getHeight() },
                                  juce::Justification::centredLeft, 10);
}

void LightTheme::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool over, bool down)
{
    drawToggleWith (g, button, over, down, Fonts::getMontserratBold().withHeight (18.0f));
}

// The enabled, hover and pressed flags are ignored: the look depends only on whether the box is
// ticked. The outline uses tickDisabledColourId in both states, 1 px when empty and 2 px when
// ticked, and tickColourId colours just the tick.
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

    // The 0.75 does not affect the final size, because the path is scaled to fill tickArea.
    const auto tick = getTickShape (0.75f);
    // A 16.5 px box leaves 10.5 by 8.5 for the tick. A box too small for the margins gives an
    // empty area, not a negative one.
    const juce::Rectangle<float> tickArea (x + 3.0f, y + 4.0f, juce::jmax (0.0f, w - 6.0f), juce::jmax (0.0f, h - 8.0f));
    g.setColour (component.findColour (juce::ToggleButton::tickColourId));
    // Passing false lets the tick stretch to the area instead of keeping its proportions.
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

juce::Label* LightTheme::createComboBoxTextBox (juce::ComboBox&)
{
    return new ComboBoxLabel();
}

// Starts from JUCE's options and limits the height of the area the menu is attached to: an area
// 340 high becomes 300 with the same top left corner, and lower ones are untouched. The
// with-methods return changed copies, so the result has to be assigned back.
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
    // A label without a parent is fine here: dynamic_cast of null gives null, and the regular font
    // is used.
    auto* parent = label.getParentComponent();

    if (dynamic_cast<LightMenuToggleButton*> (parent) != nullptr || dynamic_cast<SvgWithLabel*> (parent) != nullptr)
        return Fonts::getMontserratSemiBold().withHeight (20.0f);

    return Fonts::getMontserratRegular().withHeight (16.0f);
}

void LightTheme::fillResizableWindowBackground (juce::Graphics& g, int, int, const juce::BorderSize<int>&, juce::ResizableWindow&)
{
    // fillAll covers the whole clip region, so the size and border arguments are not needed.
    g.fillAll (Palette::charcoal);
}

void LightTheme::drawResizableWindowBorder (juce::Graphics& g, int, int, const juce::BorderSize<int>&, juce::ResizableWindow&)
{
    g.fillAll (Palette::transparentWhite);
}

void LightTheme::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    const juce::Rectangle<int> bounds (width, height);

    g.setColour (findColour (juce::TooltipWindow::backgroundColourId));
    g.fillRoundedRectangle (bounds.toFloat(), 5.0f);

    g.setColour (findColour (juce::TooltipWindow::outlineColourId));
    // A 1 px line is centred on its path, so the half pixel inset keeps it inside the tooltip. At
    // width 100 the right edge runs at 99.5 and covers 99 to 100.
    g.drawRoundedRectangle (0.5f, 0.5f, (float) width - 1.0f, (float) height - 1.0f, 5.0f, 1.0f);

    juce::AttributedString attributed;
    attributed.setJustification (juce::Justification::centred);
    attributed.append (text, Fonts::getMontserratRegular().withHeight (13.0f), findColour (juce::TooltipWindow::textColourId));

    juce::TextLayout layout;
    // Lines wrap at 400 px at the most, whatever width was passed in, and are balanced so that the
    // last one is not left very short.
    layout.createLayoutWithBalancedLineLengths (attributed, 400.0f);
    layout.draw (g, bounds.toFloat());
}

void LightTheme::drawTableHeaderColumn (juce::Graphics& g, juce::TableHeaderComponent& header, const juce::String& columnName,
                                        int, int width, int height, bool isMouseOver, bool isMouseDown, int columnFlags)
{
    const auto highlight = header.findColour (juce::TableHeaderComponent::highlightColourId);

    // Pressed is tested first, so a column both hovered and pressed gets the full highlight, not
    // the 0.625 one.
    if (isMouseDown)
        g.fillAll (highlight);
    else if (isMouseOver)
        g.fillAll (highlight.withMultipliedAlpha (0.625f));

    // The inset is taken off both sides, hence twice from the width.
    juce::Rectangle<int> area (TableComponent::headerTextInset, 0, width - 2 * TableComponent::headerTextInset, height);

    if ((columnFlags & (juce::TableHeaderComponent::sortedForwards | juce::TableHeaderComponent::sortedBackwards)) != 0)
    {
        const auto forwards = (columnFlags & juce::TableHeaderComponent::sortedForwards) != 0;
        juce::Path triangle;
        // The y axis points down, so an apex at -0.8 lies above the base and the arrow points up
        // for a forwards sort; 0.8 makes it point down.
        triangle.addTriangle (0.0f, 0.0f, 0.5f, forwards ? -0.8f : 0.8f, 1.0f, 0.0f);

        // Cutting the strip from area also shortens the text, so the column name cannot run under
        // the arrow. At height 24 the strip is 12 wide, and 8 by 20 after the margin; keeping its
        // proportions, the triangle is drawn 8 by 6.4.
        const auto piece = area.removeFromRight (height / 2).reduced (2).toFloat();
        g.setColour (Palette::arrowShade);
        g.fillPath (triangle, triangle.getTransformToScaleToFit (piece, true));
    }

    g.setColour (header.findColour (juce::TableHeaderComponent::textColourId));
    g.setFont (TableComponent::getHeaderFont());
    ReadingOrder::drawFittedText (g, columnName, area, juce::Justification::centredLeft, 1);
}

void LightTheme::drawLabel (juce::Graphics& g, juce::Label& label)
{
    ReadingOrder::drawLabel (*this, g, label);
}

void LightTheme::drawPopupMenuItemWithOptions (juce::Graphics& g, const juce::Rectangle<int>& area, bool isHighlighted,
                                               const juce::PopupMenu::Item& item, const juce::PopupMenu::Options& options)
{
    // AlertWindowLookAndFeel does not override this method, so the call ends in JUCE's own drawing
    // with the adjusted item.
    AlertWindowLookAndFeel::drawPopupMenuItemWithOptions (g, area, isHighlighted, ReadingOrder::itemInReadingOrder (item), options);
}
} // namespace zarn
