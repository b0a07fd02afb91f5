#pragma once

#include <zarn_widgets/zarn_widgets.h>

namespace zarn
{
/** Base of the editors of the SAG-AFTRA "Session Details" section: a white panel with a grey
    outline that can say whether required information is missing. */
class SagSessionEditorComponentBase : public ViewportChild
{
public:
    SagSessionEditorComponentBase();
    ~SagSessionEditorComponentBase() override;

    /** True when the editor lacks required information; unless checkOnly, what is missing is
        marked. By default nothing is missing. */
    virtual bool highlightIfMissing (bool checkOnly);

    void paint (juce::Graphics& g) override;
};
} // namespace zarn
