#pragma once

#include <zarn_widgets/zarn_widgets.h>

namespace zarn
{
/** A panel of a form's "Session Details" section: a white fill with a 1-pixel FFC2C2C2 outline. */
class SessionPanelComponent : public ViewportChild
{
public:
    void paint (juce::Graphics& g) override;
};
} // namespace zarn
