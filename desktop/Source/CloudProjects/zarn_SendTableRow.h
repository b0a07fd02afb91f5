#pragma once

#include <zarn_rin/zarn_rin.h>
#include <zarn_widgets/zarn_widgets.h>

/**
    One line of the send view's tables: an icon and a text on a shaded or plain background.
    The row shows a document it does not own.
*/
class SendTableRow : public juce::Component
{
public:
    static inline const juce::Colour shadedColour = zarn::Palette::lightGrey;
    static inline const juce::Colour plainColour = zarn::Palette::plainRow;

    SendTableRow (const zarn::Rin& rin, std::unique_ptr<juce::Drawable> icon, const juce::String& text, bool shaded);
    ~SendTableRow() override;

    const juce::String& getText() const noexcept { return text; }
    bool isShaded() const noexcept { return shaded; }
    const zarn::Rin& getRin() const noexcept { return rin; }

    void paint (juce::Graphics& g) override;

private:
    zarn::Rin rin;
    std::unique_ptr<juce::Drawable> icon;
    juce::String text;
    bool shaded;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SendTableRow)
};
