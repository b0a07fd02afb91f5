#pragma once

#include "zarn_OwnFontLabel.h"

namespace zarn
{
/** The line a participant table shows while it has no rows, in Montserrat Italic 16, centred. */
class ParticipantHelpRow : public juce::Component
{
public:
    ParticipantHelpRow();

    void setText (const juce::String& newText);
    juce::String getText() const { return label.getText(); }

    void resized() override;

private:
    OwnFontLabel label;
};
} // namespace zarn
