#include <juce_gui_extra/juce_gui_extra.h>

namespace
{
class StartWindow final : public juce::DocumentWindow
{
public:
    StartWindow()
        : juce::DocumentWindow ("Orvane Trellisk",
                                juce::Colours::white,
                                juce::DocumentWindow::allButtons)
    {
        setUsingNativeTitleBar (true);
        setResizable (true, false);
        centreWithSize (1200, 800);
        setVisible (true);
    }

    void closeButtonPressed() override
    {
        juce::JUCEApplication::getInstance()->systemRequestedQuit();
    }
};

class TrelliskApplication final : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "Orvane Trellisk"; }
    const juce::String getApplicationVersion() override { return JUCE_APPLICATION_VERSION_STRING; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String&) override { window = std::make_unique<StartWindow>(); }
    void shutdown() override { window.reset(); }

private:
    std::unique_ptr<StartWindow> window;
};
} // namespace

START_JUCE_APPLICATION (TrelliskApplication)
