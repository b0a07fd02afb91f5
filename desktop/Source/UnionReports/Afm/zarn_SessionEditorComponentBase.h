#pragma once

#include <zarn_widgets/zarn_widgets.h>

namespace zarn
{
/** Base of the editors of the AFM "Session Details" section: a white panel with a grey
    outline that can say whether required information is missing. */
class SessionEditorComponentBase : public ViewportChild
{
public:
    SessionEditorComponentBase();
    ~SessionEditorComponentBase() override;

    /** True when the editor lacks required information; unless onlyClear, what is missing is
        marked. By default nothing is missing. */
    virtual bool highlightMissingFields (bool onlyClear);

    void paint (juce::Graphics& g) override;
};
} // namespace zarn
