#pragma once

#include <zarn_widgets/zarn_widgets.h>

namespace zarn
{
/** The AFM page's sections: "Session Details" and "Participants", one on at a time. */
class UnionFormNavigationMenu : public juce::Component
{
public:
    UnionFormNavigationMenu();

    void resized() override;

    static constexpr int rowHeight = 50;
    static constexpr int wantedHeight = 4 * rowHeight;
    static constexpr int radioGroup = 200;

    LightMenuToggleButton sessionDetails { "Session Details" };
    LightMenuToggleButton participants { "Participants" };
};

/** The AFM page's actions: "Load RIN(s)" and the two exports of the form's variant. */
class UnionFormOperationsMenu : public juce::Component
{
public:
    explicit UnionFormOperationsMenu (int reportTypeId);

    void resized() override;

    static constexpr int rowHeight = 30;
    static constexpr int wantedHeight = 3 * rowHeight;

    LightTextButton loadRins { "Load RIN(s)" };
    LightTextButton exportForm;
    LightTextButton exportProducers;
};
} // namespace zarn
