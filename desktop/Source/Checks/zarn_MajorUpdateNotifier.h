#pragma once

#include <zarn_widgets/zarn_widgets.h>

namespace zarn
{
/**
    The notice that a newer version of the program is available: it dims whatever lies under it
    (it covers its parent whole), shows the service's text in a white box and offers
    "Get New Version" (opens the download link) and "Close" (hides the notice).
*/
class MajorUpdateNotifier : public juce::Component
{
public:
    MajorUpdateNotifier (const juce::String& noticeText, const juce::String& downloadLink);
    ~MajorUpdateNotifier() override;

    ColouredButton& getNewVersionButton() noexcept { return newVersionButton; }
    ColouredButton& getCloseButton() noexcept { return closeButton; }
    const juce::String& getText() const noexcept { return text; }
    const juce::URL& getLink() const noexcept { return link; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void visibilityChanged() override;
    void parentHierarchyChanged() override;
    void parentSizeChanged() override;

private:
    void coverParent();

    ColouredButton newVersionButton { "Get New Version", zarn::Palette::accentPurple, zarn::Palette::white };
    ColouredButton closeButton { "Close", zarn::Palette::accentPurple, zarn::Palette::white };
    juce::String text;
    juce::URL link;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MajorUpdateNotifier)
};
} // namespace zarn
