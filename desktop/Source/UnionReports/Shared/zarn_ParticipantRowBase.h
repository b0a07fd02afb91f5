#pragma once

#include <zarn_widgets/zarn_widgets.h>

namespace zarn
{
/**
    What every participant row of the union forms shares: the name, address and SSN cells, bound
    straight to the professional's tree, the trash icon, and the check of those three cells. The
    SSN cell shows bullets and the last four digits only.
*/
class ParticipantRowBase : public ViewportChild
{
public:
    /** The tree keys of the bound cells (they differ per form). */
    struct Keys
    {
        juce::Identifier name, address, city, state, postCode, ssn;
    };

    ParticipantRowBase (juce::ValueTree professionalTree, const Keys& keys);
    ~ParticipantRowBase() override;

    /** True when the name, the address (street, city or state; the post code may stay empty) or
        the last four SSN digits are missing. Filled cells lose their frame; missing ones are
        framed unless checkOnly. */
    virtual bool highlightMissing (bool checkOnly);

    /** The professional's tree (a child of the form's PROFESSIONAL_LIST). */
    const juce::ValueTree& getProfessionalTree() const noexcept { return professionalTree; }

    bool isAddressEditorOpen() const { return addressLabel.isBeingEdited(); }

    /** The height the address cell needs to show its text whole at the width, in lines of its
        font; never less than the minimum. */
    int getAddressHeightFor (int width, int minimum);

    std::function<void()> onHeightChanged;
    std::function<void()> onRemove;

    Highlightable<EditableLabel> nameLabel;
    Highlightable<EditableAddressLabel> addressLabel;
    Highlightable<EditableSSNLabel> ssnLabel;
    SvgButton removeButton;

private:
    juce::ValueTree professionalTree;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParticipantRowBase)
};
} // namespace zarn
