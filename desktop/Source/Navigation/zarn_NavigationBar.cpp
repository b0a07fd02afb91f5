/*
 * Keeps the column of screen buttons in step with the screen that is really shown. A click does
 * not select its button for good: the button is turned off again, its command runs, and the
 * command's target is expected to call setSelectedCommand. When no button is on afterwards, the
 * last selected one is restored. The layout fits the same buttons into short windows by giving up
 * space step by step.
 */
#include "zarn_NavigationBar.h"

#include "zarn_EmbeddedPictures.h"
#include "Application/zarn_CommandIds.h"

namespace
{
constexpr int columnTop = 165;
constexpr int columnBottomMargin = 50;
constexpr int buttonHeight = 50;
constexpr int buttonGap = 10;
constexpr int shadowWidth = 30;

// A short window moves the column up to just below the logo, then narrows the gaps and the
// buttons, so that every button keeps a readable height.
constexpr int highestColumnTop = 120;
constexpr int smallestGap = 4;
constexpr int smallestButtonHeight = 32;
} // namespace

// Entries and buttons share their index, so the order here is the order on the screen, and the
// number of rows must match numButtons.
const std::array<NavigationBar::Entry, NavigationBar::numButtons> NavigationBar::entries { {
    { "Zedaruv Edivuro", "", CommandIds::showEditor },
    { "Indie Upload", "", CommandIds::showUpload },
    { "Cloud Projects", "", CommandIds::showCloudProjects },
    { "Generate Codes", "", CommandIds::showGenerateCodes },
    { "Exports", "Beta", CommandIds::showExports },
    { "Settings", "", CommandIds::showSettings },
    { "Help", "", CommandIds::showHelp },
} };

NavigationBar::NavigationBar (juce::ApplicationCommandManager& manager)
    : commandManager (manager), logo (EmbeddedPictures::navigationLogo())
{
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        buttons[i] = std::make_unique<zarn::DarkNavigationButton> (entries[i].caption, true, entries[i].badge);
        buttons[i]->onClick = [this, i] { buttonClicked (i); };
        addAndMakeVisible (*buttons[i]);
    }

    bottomLabel.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    bottomLabel.setColour (juce::Label::textColourId, zarn::Palette::accentPurple);
    addAndMakeVisible (bottomLabel);

    EmbeddedPictures::setUpShadow (shadow, EmbeddedPictures::navigationShadow());
    addAndMakeVisible (shadow);
}

NavigationBar::~NavigationBar() = default;

void NavigationBar::buttonClicked (size_t index)
{
    auto& button = *buttons[index];

    // The framework can also report a click for a radio button that is being turned off by another
    // one; that must not run a command.
    if (! button.getToggleState())
        return;

    // The command's target decides which button ends up on.
    button.setToggleState (false, juce::dontSendNotification);
    // Runs before returning, so the check below already sees what the target selected.
    commandManager.invokeDirectly (entries[index].commandId, false);

    // The target refused the change or selected nothing; 0 means that no screen has been selected
    // yet.
    if (getSelectedButton() == nullptr && selectedCommand != 0)
        setSelectedCommand (selectedCommand);
}

void NavigationBar::setSelectedCommand (int commandId)
{
    // A command without a button leaves both the selection and the remembered command as they
    // were.
    if (auto* button = getButtonForCommand (commandId))
    {
        selectedCommand = commandId;
        button->setToggleState (true, juce::dontSendNotification);
    }
}

zarn::DarkNavigationButton* NavigationBar::getButtonForCommand (int commandId)
{
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].commandId == commandId)
            return buttons[i].get();

    return nullptr;
}

int NavigationBar::getCommandForButton (const juce::Button& button) const
{
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].get() == &button)
            return entries[i].commandId;

    return 0;
}

zarn::DarkNavigationButton* NavigationBar::getSelectedButton()
{
    for (auto& button : buttons)
        if (button->getToggleState())
            return button.get();

    return nullptr;
}

void NavigationBar::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::darkButton);

    // The logo ends at 110 at the lowest, above the highest place of the column. It shrinks in a
    // bar under 160 high, to 50 at a height of 150, and vanishes at 100.
    const auto logoHeight = getHeight() < 160 ? getHeight() - 100 : 60;
    const juce::Rectangle<int> logoArea (50, 50, juce::jmax (0, getWidth() - 100), juce::jmax (0, logoHeight));

    if (logo.isValid() && ! logoArea.isEmpty())
        g.drawImageWithin (logo, logoArea.getX(), logoArea.getY(), logoArea.getWidth(), logoArea.getHeight(),
                           juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize);
}

void NavigationBar::resized()
{
    const auto w = getWidth();
    const auto bottom = getHeight() - columnBottomMargin;
    const auto count = (int) buttons.size();
    // Seven buttons at full size need 7 * 50 + 6 * 10 = 410 pixels.
    const auto needed = [count] (int height, int gap) { return count * height + (count - 1) * gap; };

    auto top = columnTop;
    auto gap = buttonGap;
    auto height = buttonHeight;

    if (bottom - top < needed (height, gap))
    {
        // First step: only the column moves. In a bar 600 high the bottom is 550, so the top goes
        // from 165 to 140.
        top = juce::jmax (highestColumnTop, bottom - needed (height, gap));

        if (bottom - top < needed (height, gap))
        {
            gap = smallestGap;
            // Second step: in a bar 500 high the space from 120 to 450, less six gaps of 4, leaves
            // 306 pixels, or 43 for each button.
            height = juce::jlimit (smallestButtonHeight, buttonHeight, (bottom - top - (count - 1) * gap) / count);
        }
    }

    auto y = top;
    auto lastBottom = y;

    for (auto& button : buttons)
    {
        // When even the smallest buttons don't fit, the lower ones are cut at the bottom, down to
        // height 0, but never get a negative height.
        const auto buttonBottom = juce::jmin (y + height, juce::jmax (bottom, y));
        button->setBounds (0, y, w, buttonBottom - y);
        y = buttonBottom;
        lastBottom = y;
        // The gap takes no more than what is left, so the next button doesn't start past the
        // bottom.
        y += juce::jlimit (0, gap, juce::jmax (0, bottom - y));
    }

    // The label stands on the bottom margin, at most as high as the bar is wide, and never
    // overlaps the buttons.
    const auto labelHeight = juce::jmin (juce::jmax (0, bottom - lastBottom), w);
    bottomLabel.setBounds (0, bottom - labelHeight, w, labelHeight);

    const auto shadowW = juce::jmin (shadowWidth, w);
    shadow.setBounds (w - shadowW, 0, shadowW, getHeight());
}
