#pragma once

#include "zarn_ToggleSelectionComponent.h"

/** "Agreement": the three certifications, each ticked on its own. */
class CodeGenerationLegalAgreement final : public ToggleSelectionComponent
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** After every click: whether all three are ticked now. */
        virtual void certificationsChanged (bool allTicked) = 0;
    };

    explicit CodeGenerationLegalAgreement (Listener& listener);

    void buttonClicked (juce::Button*) override;

private:
    Listener& listener;
};
