#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** An icon at the left of a grey text button, drawn on the button as a part of it. Listeners
    register with, and compare against, the inner button; clicks on the icon reach the button. */
class EntryButton : public juce::Component
{
public:
    /** A shaded button frames its caption in FFEDEDED. */
    EntryButton (const juce::String& text, bool shaded, const juce::String& iconSvg);

    void resized() override;

    zarn::LightGreyTextButton button;
    zarn::SvgButton icon;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EntryButton)
};
