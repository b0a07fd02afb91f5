/*
 * Builds one toggle for each listed kind and turns a click into the request's report type. One
 * routine, layOut, both measures and places the cards, so the content height reported to the
 * parent matches what resized does at the same width. It also leaves behind the position of the
 * second heading, which paint draws itself, so painting depends on a layout having run.
 */
#include "zarn_ReportTypeSelectionComponent.h"

namespace
{
constexpr int sideMargin = 50;
constexpr int columnGap = 50;
constexpr int columnsTop = 85;
constexpr int ruleY = 63;
constexpr int toggleGap = 10;
constexpr int headingGap = 8;
constexpr int gapAfterLabels = 50;
constexpr int nextWidth = 110;
constexpr int nextHeight = 40;
constexpr int nextGap = 50;
constexpr int bottomMargin = 50;
const juce::Colour headingColour (zarn::Palette::midGrey);

// The order here is the order on the page, filled row by row: in two columns 8 and 9 share the
// first row, and 21, the eleventh, stands alone in the last.
const int labelKinds[] = { 8, 9, 1, 3, 2, 7, 22, 23, 18, 19, 21 };
const int allUsersKinds[] = { 5, 6, 11, 10, 4, 12, 13, 14, 15, 16, 24, 25, 26 };
} // namespace

bool clickOnReturn (const juce::KeyPress& key, juce::Button& button)
{
    const auto mods = key.getModifiers();

    if (key.getKeyCode() != juce::KeyPress::returnKey || mods.isShiftDown() || mods.isCtrlDown() || mods.isAltDown())
        return false;

    // Returning false leaves the key unhandled, so that a parent component may still use it.
    if (! button.isEnabled())
        return false;

    // The click is posted as a message, so the button's handler runs after this function has
    // returned.
    button.triggerClick();
    return true;
}

// The request is not owned. It must outlive the page, because clicks write through the pointer.
ReportTypeSelectionComponent::ReportTypeSelectionComponent (ReportRequest* requestToFill)
    : zarn::ViewportChild ("Report Types"), request (requestToFill)
{
    addAndMakeVisible (nextButton);
    nextButton.setEnabled (false);

    const auto addToggles = [this] (const auto& kinds, juce::OwnedArray<ReportTypeToggleButton>& toggles) {
        for (auto id : kinds)
        {
            auto* toggle = toggles.add (new ReportTypeToggleButton (getReportTypeById (id)));
            addAndMakeVisible (toggle);
            toggle->addListener (this);
        }
    };

    addToggles (labelKinds, labelToggles);
    addToggles (allUsersKinds, allUsersToggles);
    setWantsKeyboardFocus (true);
}

ReportTypeSelectionComponent::~ReportTypeSelectionComponent()
{
    // The toggles are members and still exist while this body runs, so the listener can be taken
    // off each before the arrays delete them.
    for (auto* toggles : { &labelToggles, &allUsersToggles })
        for (auto* toggle : *toggles)
            toggle->removeListener (this);
}

void ReportTypeSelectionComponent::clearSelection()
{
    // With a notification each change could reach buttonClicked, which enables NEXT. The request
    // itself keeps its last type.
    for (auto* toggles : { &labelToggles, &allUsersToggles })
        for (auto* toggle : *toggles)
            toggle->setToggleState (false, juce::dontSendNotification);

    nextButton.setEnabled (false);
}

ReportTypeToggleButton* ReportTypeSelectionComponent::getToggle (int reportId) const
{
    for (auto* toggles : { &labelToggles, &allUsersToggles })
        for (auto* toggle : *toggles)
            if (toggle->getReportId() == reportId)
                return toggle;

    return nullptr;
}

void ReportTypeSelectionComponent::buttonClicked (juce::Button* button)
{
    nextButton.setEnabled (true);

    // Only a toggle that is on after the click writes its kind, so unticking one does not
    // overwrite the request.
    if (auto* toggle = dynamic_cast<ReportTypeToggleButton*> (button); toggle != nullptr && toggle->getToggleState())
        request->reportType = getReportTypeById (toggle->getReportId());
}

int ReportTypeSelectionComponent::getNumColumnsForWidth (int width) const
{
    // Three margins: left, right and the gap between the columns. A width of 800 gives columns of
    // 325.
    const auto columnWidth = (width - 3 * sideMargin) / 2;
    int widest = 0;

    for (auto* toggles : { &labelToggles, &allUsersToggles })
        for (auto* toggle : *toggles)
            widest = juce::jmax (widest, toggle->getWidestWord());

    // The widest word over both groups decides, so the two groups have the same number of columns.
    return ReportTypeToggleButton::textWidthFor (columnWidth) >= widest ? 2 : 1;
}

int ReportTypeSelectionComponent::layOut (int width, bool place)
{
    const auto columns = getNumColumnsForWidth (width);
    const auto columnWidth = juce::jmax (0, columns == 2 ? (width - 3 * sideMargin) / 2 : width - 2 * sideMargin);
    // At 800 the columns start at 50 and 425. With one column of 700 both entries are 50, and only
    // the first is used for cards.
    const int columnX[] = { sideMargin, width - sideMargin - columnWidth };
    auto y = columnsTop;

    const auto placeGroup = [&] (juce::OwnedArray<ReportTypeToggleButton>& toggles) {
        for (int first = 0; first < toggles.size(); first += columns)
        {
            int rowHeight = 0;

            // Cards side by side take the height of the taller one, so the row's height must be
            // known before either is placed.
            for (int i = first; i < juce::jmin (first + columns, toggles.size()); ++i)
                rowHeight = juce::jmax (rowHeight, toggles[i]->getHeightForWidth (columnWidth));

            for (int i = first; i < juce::jmin (first + columns, toggles.size()) && place; ++i)
                toggles[i]->setBounds (columnX[i - first], y, columnWidth, rowHeight);

            y += rowHeight + toggleGap;
        }
    };

    placeGroup (labelToggles);

    // Stored only when placing, so that measuring leaves what paint uses untouched.
    if (place)
        allUsersHeadingTop = y + headingGap;

    y += gapAfterLabels;
    placeGroup (allUsersToggles);

    // Under the last card, flush with the right column's right edge.
    const auto nextTop = y - toggleGap + nextGap;

    if (place)
        nextButton.setBounds (columnX[columns - 1] + columnWidth - nextWidth, nextTop, nextWidth, nextHeight);

    return nextTop + nextHeight + bottomMargin;
}

int ReportTypeSelectionComponent::getContentHeight()
{
    return layOut (getWidth(), false);
}

bool ReportTypeSelectionComponent::keyPressed (const juce::KeyPress& key)
{
    return clickOnReturn (key, nextButton);
}

void ReportTypeSelectionComponent::paint (juce::Graphics& g)
{
    const auto width = getWidth();
    g.setColour (headingColour);
    g.setFont (zarn::Fonts::getMontserratBold().withHeight (20.0f));
    g.drawText ("For use with labels only", sideMargin, 50, juce::jmax (0, width - 2 * sideMargin), 10,
                juce::Justification::bottomLeft, false);

    // At a width of 100 or less the rules would have no length, or a negative one.
    const auto hasRules = width > 2 * sideMargin;

    if (hasRules)
        g.fillRect (sideMargin, ruleY, width - 2 * sideMargin, 1);

    const auto headingTop = allUsersHeadingTop;
    g.drawText ("Available for all users", sideMargin, headingTop, juce::jmax (0, width - 2 * sideMargin), 20,
                juce::Justification::bottomLeft, false);

    if (hasRules)
        g.fillRect (sideMargin, headingTop + 20 + 3, width - 2 * sideMargin, 1);
}

void ReportTypeSelectionComponent::resized()
{
    layOut (getWidth(), true);
    // The headings and rules are painted rather than being children, so they must be redrawn when
    // the layout moves them.
    repaint();
}
