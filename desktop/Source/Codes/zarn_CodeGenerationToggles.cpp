/*
 * Turns clicks on two groups of tick boxes into one value each for a listener: whether all
 * certifications are ticked, and which code type is chosen. Both read the bit mask that the shared
 * base class returns from getSelection().
 */
#include "zarn_CodeGenerationLegalAgreement.h"
#include "zarn_CodeGenerationTypeSelector.h"

CodeGenerationLegalAgreement::CodeGenerationLegalAgreement (Listener& agreementListener)
    : ToggleSelectionComponent ("Agreement",
                                "I certify that I am not generating a GRid code for a release for which a GRid has been generated at any time, by any person.",
                                "I certify that I am not working for another entity that intends to assign an ISRC or GRid",
                                "I certify that I am fully authorized to generate codes for this release by the rights holders of the recording.",
                                false),
      listener (agreementListener)
{
}

void CodeGenerationLegalAgreement::buttonClicked (juce::Button*)
{
    // Bit 16 stands for all three being ticked, so a partial selection reports false.
    listener.certificationsChanged ((getSelection() & 16) != 0);
}

//==============================================================================
CodeGenerationTypeSelector::CodeGenerationTypeSelector (Listener& typeListener)
    : ToggleSelectionComponent ("Select Codes to Generate", "Generate GRid and ISRC(s)", "Generate ISRC(s) Only", {}, true),
      listener (typeListener)
{
    toggles[0]->setToggleState (true, juce::dontSendNotification);
}

void CodeGenerationTypeSelector::reset()
{
    // All three toggles are set by hand because no notification is sent; the owner has to put its
    // own code type back to 2.
    toggles[0]->setToggleState (true, juce::dontSendNotification);
    toggles[1]->setToggleState (false, juce::dontSendNotification);
    toggles[2]->setToggleState (false, juce::dontSendNotification);
}

void CodeGenerationTypeSelector::buttonClicked (juce::Button* button)
{
    // A button that ends up unticked is not reported, only the one now chosen.
    if (button == nullptr || ! button->getToggleState())
        return;

    const auto selection = getSelection();
    listener.codeTypeChanged ((selection & 2) != 0 ? 2 : (selection & 4) != 0 ? 1
                                                                              : 0);
}
