/*
 * Offers the report kinds as toggles in two columns, a labels-only section above one for all
 * users, and writes the picked kind into the shared request. A click on a toggle arrives in
 * buttonClicked, which fills request->reportType and enables NEXT; clearSelection disables it
 * again. paint and resized work out their positions separately, so headings and toggles drift
 * apart if only one is changed.
 */
#include "zarn_ReportTypeSelectionComponent.h"

namespace
{
constexpr int sideMargin = 50;
constexpr int columnGap = 50;
constexpr int columnsTop = 85;
constexpr int ruleY = 63;
constexpr int toggleHeight = 80;
constexpr int togglePitch = 90;
constexpr int leftGapAfterLabels = 50;
constexpr int rightGapAfterLabels = 140;
constexpr int nextWidth = 110;
constexpr int nextHeight = 40;
constexpr int nextGap = 50;
const juce::Colour headingColour (0xff777777);

const int labelKinds[] = { 8, 9, 1, 3, 2, 7, 22, 23, 18, 19, 21 };
const int allUsersKinds[] = { 5, 6, 11, 10, 4, 12, 13, 14, 15, 16, 24, 25, 26 };
} // namespace

// A disabled button or a held Shift, Ctrl or Alt gives false, which leaves the key to the parent.
// triggerClick is asynchronous, so the click itself runs after this returns.
bool clickOnReturn (const juce::KeyPress& key, juce::Button& button)
{
    const auto mods = key.getModifiers();

    if (key.getKeyCode() != juce::KeyPress::returnKey || mods.isShiftDown() || mods.isCtrlDown() || mods.isAltDown())
        return false;

    if (! button.isEnabled())
        return false;

    button.triggerClick();
    return true;
}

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
    for (auto* toggles : { &labelToggles, &allUsersToggles })
        for (auto* toggle : *toggles)
            toggle->removeListener (this);
}

void ReportTypeSelectionComponent::clearSelection()
{
    // Without a notification buttonClicked does not run, so request->reportType keeps its last
    // value; NEXT is disabled to match the empty page.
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

    // Picking one toggle of a radio group can also report the one it switched off; the state test
    // lets only the one that is on write its kind.
    if (auto* toggle = dynamic_cast<ReportTypeToggleButton*> (button); toggle != nullptr && toggle->getToggleState())
        request->reportType = getReportTypeById (toggle->getReportId());
}

int ReportTypeSelectionComponent::getContentHeight()
{
    const auto toggles = labelToggles.size() + allUsersToggles.size();
    // Rows of two, rounded up, plus fixed space: 24 toggles give 12 * 90 + 275 = 1355, which is 60
    // below NEXT's bottom edge at 1295.
    return (toggles + 1) / 2 * togglePitch + 275;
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

    const auto hasRules = width > 2 * sideMargin;

    if (hasRules)
        g.fillRect (sideMargin, ruleY, width - 2 * sideMargin, 1);

    // Eleven label toggles fill 6 rows, so the heading's box starts at 63 + 540 + 30 = 633 and its
    // rule lies at 656, above the toggles at 675.
    const auto headingTop = ruleY + (labelToggles.size() + 1) / 2 * togglePitch + 30;
    g.drawText ("Available for all users", sideMargin, headingTop, juce::jmax (0, width - 2 * sideMargin), 20,
                juce::Justification::bottomLeft, false);

    if (hasRules)
        g.fillRect (sideMargin, headingTop + 20 + 3, width - 2 * sideMargin, 1);
}

void ReportTypeSelectionComponent::resized()
{
    const auto width = getWidth();
    // Three margins: one at each side and one between the columns. A width of 900 gives columns of
    // 375 at x 50 and 475.
    const auto columnWidth = juce::jmax (0, (width - 3 * sideMargin) / 2);
    const int columnX[] = { sideMargin, width - sideMargin - columnWidth };
    int columnY[] = { columnsTop, columnsTop };

    const auto place = [&] (juce::OwnedArray<ReportTypeToggleButton>& toggles) {
        for (int i = 0; i < toggles.size(); ++i)
        {
            const auto column = i % 2;
            toggles[i]->setBounds (columnX[column], columnY[column], columnWidth, toggleHeight);
            columnY[column] += togglePitch;
        }
    };

    place (labelToggles);
    // Eleven label toggles end the left column at 625 and the right at 535; gaps of 50 and 140
    // bring both to 675. The gaps differ by one pitch, which fits only an odd number of label
    // toggles.
    columnY[0] += leftGapAfterLabels;
    columnY[1] += rightGapAfterLabels;
    place (allUsersToggles);

    // Under the right column's last toggle, flush with the column's right edge.
    const auto lastRight = columnY[1] - togglePitch + toggleHeight;
    nextButton.setBounds (columnX[1] + columnWidth - nextWidth, lastRight + nextGap, nextWidth, nextHeight);
}
