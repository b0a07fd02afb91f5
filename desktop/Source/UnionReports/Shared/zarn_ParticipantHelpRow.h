#pragma once

#include <zarn_widgets/zarn_widgets.h>

namespace zarn
{
/** The line a participant table shows while it has no rows, in Montserrat Italic 16, centred. */
class ParticipantHelpRow : public juce::Component
{
public:
    void setText (const juce::String& newText);
    const juce::String& getText() const noexcept { return text; }

    void paint (juce::Graphics& g) override;

private:
    juce::String text;
};
} // namespace zarn
