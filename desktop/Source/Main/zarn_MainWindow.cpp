/*
 * Builds the program's window around one main component, which it owns through a unique pointer
 * while the window base class only refers to it. The component is made first because it gives the
 * window its size; the frame, the size limits and the stored position follow in that order. The
 * framework's own restore is prepared by placeBeforeRestoring, with centring as the fallback. Both
 * ways of closing end in one quit request to the application.
 */
#include "zarn_MainWindow.h"

#include <TrelliskData.h>
#include "Config/zarn_LocalConfigStore.h"
#include "Main/zarn_MainComponent.h"
#include "zarn_Application.h"

MainWindow::MainWindow (const juce::String& title, juce::ApplicationCommandManager& manager)
    : juce::DocumentWindow (title, zarn::Palette::hintGrey, juce::DocumentWindow::allButtons, true),
      commandManager (manager)
{
    mainComponent = std::make_unique<MainComponent> (*this, commandManager);
    setContentNonOwned (mainComponent.get(), true);

    setIcon (createTitleBarIcon());
    setDropShadowEnabled (true);
    setUsingNativeTitleBar (true);
    setResizable (true, false);
    // The minimum is half the size the content has just given the window, so this must run before
    // a stored size is restored: 1200 x 800 gives 600 x 400.
    setResizeLimits (getWidth() / 2, getHeight() / 2, 10000, 10000);

    // Ctrl+Q and the other shortcuts also work when no child has the keyboard focus.
    addKeyListener (commandManager.getKeyMappings());

    restoreWindowPosition();
}

MainWindow::~MainWindow()
{
    removeKeyListener (commandManager.getKeyMappings());
    deleteMainComponent();
}

void MainWindow::deleteMainComponent()
{
    // The destructor calls this too, so a second call must do nothing.
    if (mainComponent == nullptr)
        return;

    // Detached while the component still exists, as the window doesn't own it.
    clearContentComponent();
    mainComponent.reset();
}

juce::ApplicationCommandTarget* MainWindow::getNextCommandTarget()
{
    return mainComponent.get();
}

void MainWindow::restoreWindowPosition()
{
    LocalConfigStore config;

    if (auto* session = config.getSessionElement())
    {
        const auto state = session->getStringAttribute (LocalConfigStore::lastWindowPositionAttribute);

        if (state.isNotEmpty())
        {
            placeBeforeRestoring (state);

            if (restoreWindowStateFromString (state))
                return;
        }
    }

    if (auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
    {
        const auto area = display->totalArea;
        // The area's origin counts too: on a display 1920 wide starting at 0, a window 1000 wide
        // gets left edge 460.
        setTopLeftPosition (area.getX() + (area.getWidth() - getWidth()) / 2,
                            area.getY() + (area.getHeight() - getHeight()) / 2);
    }
}

void MainWindow::placeBeforeRestoring (const juce::String& state)
{
    // The framework's restore reads the frame's size before and after it first places the
    // window at the stored place less the stored frame; placing the window is when the peer
    // may learn its frame, and the window then lost the frame from its size. Placed here first,
    // both reads agree.
    auto* peer = getPeer();

    if (peer == nullptr || peer->getFrameSizeIfPresent())
        return;

    auto tokens = juce::StringArray::fromTokens (state, false);
    tokens.removeEmptyStrings();

    // A full-screen state has this extra first token; without it the numbers start at index 0.
    if (tokens[0].startsWithIgnoreCase ("fs"))
        tokens.remove (0);

    if (tokens.size() != 9 || tokens[4] != "frame")
        return;

    const juce::Rectangle<int> stored (tokens[0].getIntValue(), tokens[1].getIntValue(), tokens[2].getIntValue(),
                                       tokens[3].getIntValue());

    // The frame's top comes before its left: "100 80 900 600 frame 30 8 8 8" places the window at
    // 92, 50 with size 900 x 600.
    if (! stored.isEmpty())
        setBounds (stored.translated (-tokens[6].getIntValue(), -tokens[5].getIntValue()));
}

void MainWindow::closeButtonPressed()
{
    if (auto* app = dynamic_cast<Application*> (juce::JUCEApplication::getInstance()))
        app->requestQuit();
}

void MainWindow::userTriedToCloseWindow()
{
    closeButtonPressed();
}

juce::Image MainWindow::createTitleBarIcon()
{
    juce::Image icon (juce::Image::ARGB, 16, 16, true);

    // When the data gives no drawable, the icon stays fully transparent.
    if (auto drawable = juce::Drawable::createFromImageData (TrelliskData::trellisk_icon_svg, TrelliskData::trellisk_icon_svgSize))
    {
        juce::Graphics g (icon);
        drawable->drawWithin (g, { 0.0f, 0.0f, 16.0f, 16.0f }, juce::RectanglePlacement::centred, 1.0f);
    }

    return icon;
}
