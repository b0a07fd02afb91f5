#pragma once

#include <zarn_widgets/zarn_widgets.h>

namespace zarn
{
/** "Session Details" and "Participants", the two sections of the SAG-AFTRA page (one radio
    group), 50 pixels each. */
class SagFormNavigationMenu : public juce::Component
{
public:
    SagFormNavigationMenu();

    static constexpr int rowHeight = 50;
    static constexpr int preferredHeight = 4 * rowHeight;

    void resized() override;

    LightMenuToggleButton sessionDetailsButton { "Session Details" };
    LightMenuToggleButton participantsButton { "Participants" };
};

/** "Load RIN(s)" and "Export Session Report", 30 pixels each. */
class SagFormOperationsMenu : public juce::Component
{
public:
    SagFormOperationsMenu();

    static constexpr int rowHeight = 30;
    static constexpr int preferredHeight = 2 * rowHeight;

    void resized() override;

    LightTextButton loadButton { "Load RIN(s)" };
    LightTextButton exportButton { "Export Session Report" };
};
} // namespace zarn
