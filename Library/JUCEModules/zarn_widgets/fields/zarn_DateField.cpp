namespace zarn
{
namespace
{
bool isDigits (const juce::String& text)
{
    return text.isNotEmpty() && text.containsOnly ("0123456789");
}
} // namespace

DateField::DateField (const juce::String& captionText, int captionWidth_, bool withTodayLink)
    : caption (captionText, false),
      captionWidth (captionWidth_)
{
    addAndMakeVisible (caption);

    // The keys move through the boxes as they stand, left to right, then to the link below:
    // no explicit order, which every component would keep a property set for.
    for (auto* box : { (juce::ComboBox*) &yearBox, (juce::ComboBox*) &monthBox, (juce::ComboBox*) &dayBox })
    {
        addAndMakeVisible (box);
        box->addListener (this);
    }

    dateValue.addListener (this);

    if (withTodayLink)
    {
        todayLink = std::make_unique<juce::HyperlinkButton> ("use today's date", juce::URL());
        todayLink->onClick = [this] {
            auto today = juce::Time::getCurrentTime();
            setDateText (juce::String (today.getYear()) + "-" + juce::String (today.getMonth() + 1) + "-"
                         + juce::String (today.getDayOfMonth()));
            updateValue();
        };
        addAndMakeVisible (*todayLink);
    }
}

DateField::~DateField()
{
    dateValue.removeListener (this);
    yearBox.removeListener (this);
    monthBox.removeListener (this);
    dayBox.removeListener (this);
}

void DateField::setDateText (const juce::String& text)
{
    // Only shows: a box's change notification would write the shown text back over the value.
    juce::StringArray parts;
    parts.addTokens (text, "-", "\"");

    if (text.isEmpty() || parts.size() > 3)
        parts.clear();

    auto padded = [] (const juce::String& part) { return isDigits (part) ? part.paddedLeft ('0', 2) : juce::String(); };

    yearBox.setText (isDigits (parts[0]) ? parts[0] : juce::String(), juce::dontSendNotification);
    monthBox.setText (padded (parts[1]), juce::dontSendNotification);
    dayBox.setText (padded (parts[2]), juce::dontSendNotification);
}

juce::String DateField::getDateText() const
{
    auto year = yearBox.getText();
    auto month = monthBox.getText();
    auto day = dayBox.getText();

    if (year.isEmpty() && month.isEmpty() && day.isEmpty())
        return {};

    return year + "-" + month + "-" + day;
}

void DateField::updateValue()
{
    dateValue = getDateText();
}

void DateField::clear()
{
    setDateText ({});
    dateValue = juce::String();
}

void DateField::comboBoxChanged (juce::ComboBox* comboBox)
{
    if (comboBox == &monthBox)
        dayBox.setDaysForMonth (monthBox.getSelectedId());

    updateValue();
}

void DateField::valueChanged (juce::Value& value)
{
    setDateText (value.toString());
}

void DateField::lookAndFeelChanged()
{
    boxWidths = {};
}

void DateField::parentHierarchyChanged()
{
    boxWidths = {};
}

void DateField::resized()
{
    auto bounds = getLocalBounds();
    juce::Rectangle<int> linkArea;

    // The link takes the lower half, at most 20 pixels; the caption stays beside the boxes.
    if (todayLink != nullptr)
        linkArea = bounds.removeFromBottom (juce::jmin (20, bounds.getHeight() / 2));

    auto captionArea = bounds.removeFromLeft (juce::jmin (bounds.getWidth(), captionWidth));
    layOutThreeBoxes (bounds, yearBox, monthBox, dayBox);

    // A box too narrow for its texts takes room from the others, the gaps (down to a third) and
    // the caption (down to the caption's own text); the boxes share what is left over.
    juce::ComboBox* boxes[] = { &yearBox, &monthBox, &dayBox };
    auto needed = 0;
    auto tooNarrow = false;

    for (size_t i = 0; i < boxWidths.size(); ++i)
    {
        if (boxWidths[i] == 0)
            boxWidths[i] = comboBoxWidthToShowItsTexts (*boxes[i]);

        needed += boxWidths[i];
        tooNarrow = tooNarrow || boxes[i]->getWidth() < boxWidths[i];
    }

    if (tooNarrow)
    {
        const auto row = captionArea.getUnion (bounds);
        const auto captionText = juce::jmin (captionWidth, getTextWidth (caption) + caption.getBorderSize().getLeftAndRight());
        const auto gap = juce::jlimit (threeBoxesGap / 3, threeBoxesGap, (row.getWidth() - captionText - needed) / 2);
        const auto captionRoom = juce::jlimit (captionText, captionWidth, row.getWidth() - needed - 2 * gap);

        if (row.getWidth() - captionRoom >= needed + 2 * gap)
        {
            bounds = row;
            captionArea = bounds.removeFromLeft (captionRoom);
            const auto spare = bounds.getWidth() - needed - 2 * gap;

            for (size_t i = 0; i < boxWidths.size(); ++i)
            {
                const auto share = i + 1 < boxWidths.size() ? spare / 3 : spare - 2 * (spare / 3);
                boxes[i]->setBounds (bounds.removeFromLeft (boxWidths[i] + share));
                bounds.removeFromLeft (gap);
            }
        }
    }

    caption.setBounds (captionArea);

    if (todayLink != nullptr)
    {
        todayLink->setBounds (linkArea.withTrimmedLeft (juce::jmin (linkArea.getWidth(), captionArea.getWidth())));
        todayLink->setJustificationType (juce::Justification::centredLeft);
    }
}
} // namespace zarn
