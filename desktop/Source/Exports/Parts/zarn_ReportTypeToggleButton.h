#pragma once

#include "Api/zarn_ReportType.h"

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

    /** The card's height that shows its title and description whole at a width, wrapped by
        word (at least minimumHeight). */
    int getHeightForWidth (int width) const;

    /** The widest word of the title or the description: a narrower text area cuts it. */
    int getWidestWord() const;

    /** Where the texts start and how much of the card's width they leave. */
    static int textLeftFor (int width);
    static int textWidthFor (int width);

    static juce::TextLayout layOutTitle (const juce::String& title, int width);
    static juce::TextLayout layOutDescription (const juce::String& description, int width);

    static constexpr int radioGroup = 995090;
    static constexpr int minimumHeight = 80;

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
