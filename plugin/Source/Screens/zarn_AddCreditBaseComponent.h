#pragma once

#include "zarn_ScreenBases.h"

/** The base of the credit pages: their exit button shows the exit confirmation over the page. */
class AddCreditBaseComponent : public OVBaseComponent
{
public:
    using OVBaseComponent::OVBaseComponent;

    /** Makes the editor's "ExitCreditScreen" visible on top, leaving the page shown and the
        root's currentComponent as it is. */
    void exitButtonClicked() override;

    static constexpr const char* exitScreenName = "ExitCreditScreen";
};
