#pragma once

#include "zarn_ToggleSelectionComponent.h"

/** "Select Codes to Generate": GRid and ISRCs (code type 2) or ISRCs only (1), one of them. */
class CodeGenerationTypeSelector final : public ToggleSelectionComponent
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** 2 for GRid and ISRCs, 1 for ISRCs only, 0 for none. */
        virtual void codeTypeChanged (int codeType) = 0;
    };

    explicit CodeGenerationTypeSelector (Listener& listener);

    /** Ticks "Generate GRid and ISRC(s)" again, telling no one. */
    void reset() override;

    void buttonClicked (juce::Button*) override;

private:
    Listener& listener;
};
