#pragma once

#include <zarn_widgets/zarn_widgets.h>

/**
    The "Help" screen: the service's help page in an embedded web browser. Where the browser
    engine (WebKitGTK) is not installed, it shows the page's address and a button that opens it
    in the user's web browser instead.

    The browser is made, and the page asked for, when the screen is first shown: the framework's
    browser can hang the program when it is deleted while a page is loading, so a program that
    never shows help never runs one.
*/
class HelpContainer : public zarn::ViewportChild, public zarn::Screen
{
public:
    /** The embedded browser; it remembers the last page that finished loading. */
    class Browser : public juce::WebBrowserComponent
    {
    public:
        void pageFinishedLoading (const juce::String& url) override { lastLoadedPage = url; }

        /** The address of the last page that finished loading; empty before the first. */
        const juce::String& getLastLoadedPage() const noexcept { return lastLoadedPage; }

    private:
        juce::String lastLoadedPage;
    };

    /** Uses the embedded browser when the browser is allowed and the engine is available;
        whether it is available is looked up when the screen is first shown. */
    HelpContainer();

    /** The same, with or without the embedded browser (tests). */
    explicit HelpContainer (bool useEmbeddedBrowser);

    ~HelpContainer() override;

    /** The service's web-site base address followed by "help". */
    static juce::URL getHelpPageAddress();

    /** True when the libraries that the embedded browser loads at run time are present. */
    static bool isEmbeddedBrowserAvailable();

    /** Whether screens made from now on may use the embedded browser (tests of whole windows
        turn it off); on by default. */
    static void setEmbeddedBrowserAllowed (bool allowed);

    /** Replaces the look-up of the engine's libraries (tests); an empty function restores it. */
    static void setEngineCheck (std::function<bool()> check);

    /** The embedded browser, or nullptr before the screen was first shown or when the fallback
        is shown. */
    Browser* getBrowser() noexcept { return browser.get(); }

    /** The fallback's address text and open button; nullptr while the browser is shown. */
    juce::Label* getFallbackAddress() noexcept { return fallbackAddress.get(); }
    juce::TextButton* getFallbackButton() noexcept { return fallbackButton.get(); }

    void paint (juce::Graphics&) override;
    void resized() override;
    void visibilityChanged() override;
    void parentHierarchyChanged() override;

private:
    void showPageWhenShowing();
    void showFallback();

    bool useBrowser = false;
    bool decideWhenShown = false;
    std::unique_ptr<Browser> browser;
    std::unique_ptr<zarn::Label> fallbackMessage;
    std::unique_ptr<zarn::Label> fallbackAddress;
    std::unique_ptr<zarn::PrimaryActionButton> fallbackButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HelpContainer)
};
