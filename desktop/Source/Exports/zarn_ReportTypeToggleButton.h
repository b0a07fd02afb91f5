#pragma once

#include "zarn_ReportType.h"

#include <zarn_widgets/zarn_widgets.h>

/**
    One export kind on the type page: a card with a tick box, the kind's icon, its title (the
    component name) and its description (the button text). Its component ID is the kind's id.
    All toggles share one radio group. Return without modifiers goes on to the parent.
*/
class ReportTypeToggleButton final : public juce::ToggleButton
{
public:
    explicit ReportTypeToggleButton (const ReportType& type);
    ~ReportTypeToggleButton() override;

    /** The kind's id, read back from the component ID. */
    int getReportId() const;

    const juce::Drawable* getIcon() const noexcept { return icon.get(); }

    bool keyPressed (const juce::KeyPress& key) override;

    static constexpr int radioGroup = 995090;

    /** Draws the card. */
    class Theme final : public zarn::LightTheme
    {
    public:
        void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down) override;
    };

private:
    std::unique_ptr<juce::Drawable> icon;
    Theme theme;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ReportTypeToggleButton)
};
