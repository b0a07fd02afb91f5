#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** A page of the editor whose fields are not built yet: it shows its title only. */
class EditorPagePlaceholder : public zarn::ViewportChild
{
public:
    explicit EditorPagePlaceholder (const juce::String& title) : zarn::ViewportChild (title) {}

    void paint (juce::Graphics& g) override
    {
        g.setColour (juce::Colour (0xff333434));
        g.setFont (zarn::Fonts::getMontserratSemiBold().withHeight (22.0f));
        g.drawText (getName(), getLocalBounds().reduced (40, 30).removeFromTop (30), juce::Justification::centredLeft, true);
    }
};
