#pragma once

#include <zarn_cloud/zarn_cloud.h>

#include "zarn_SsnLastFourField.h"
#include "Editor/Participants/Rows/zarn_ParticipantPublisherList.h"
#include "Editor/Participants/Rows/zarn_ParticipantRoleList.h"

/**
    A participant's own fields in two columns, each bound two-way to a property of the
    PARTICIPANT tree, with the role list and the publisher list.

    Studios and organisations have no personal fields: while the participant's role category is
    one of theirs those fields (and the publisher list) are disabled. Their values are cleared
    only when the user gives a role such a category, never merely because the fields were built.
*/
class ParticipantEditorFields : public zarn::ViewportChild
{
public:
    // The text fields make their editors when first edited: most participants are never typed into.
    using TextField = zarn::EditorWithLabel<zarn::EditorOnDemand<zarn::OrvaneTextEditor>>;
    using YesNoField = zarn::ComponentWithLabel<zarn::YesNoField>;
    using IdentifierField = zarn::IdentifierField<zarn::EditorOnDemand<zarn::OrvaneTextEditor>>;
    using CountryField = zarn::ComponentWithLabel<zarn::CountryBox>;

    /** Shares the participant's tree; the choices come from the manager's item lists (none
        without a manager). */
    ParticipantEditorFields (const zarn::Participant& participant, zarn::RoleReferenceItemManager* referenceItemManager);

    /** The same for a PARTICIPANT tree read as it is (its role and publisher lists are made
        when it lacks them, as a participant view would). */
    ParticipantEditorFields (const juce::ValueTree& participantTree, juce::UndoManager* undoManager,
                             zarn::RoleReferenceItemManager* referenceItemManager);
    ~ParticipantEditorFields() override;

    /** The organisation rule for a category the user gave a role: for an organisation category
        the personal fields are cleared and disabled and the publisher list is reset to one empty
        reference and disabled; otherwise everything is enabled and nothing is restored. */
    void updateForCategory (const juce::String& category);

    /** Enables or disables the personal fields for the category without changing any value. */
    void showForCategory (const juce::String& category);

    /** Whether the category is one of those of a studio or organisation. */
    static bool isOrganisationCategory (const juce::String& category);

    static constexpr int rowHeight = 24;
    static constexpr int rowGap = 15;

    /** The fields' height for the numbers of publisher and role rows. */
    static int heightFor (int numPublisherRows, int numRoleRows);

    ParticipantPublisherList& getPublisherList() noexcept { return *publisherList; }
    ParticipantRoleList& getRoleList() noexcept { return *roleList; }

    void resized() override;
    int getContentHeight() override;

    zarn::EditorWithLabel<zarn::EditorOnDemand<zarn::OrvaneRequiredEditor>> creditedName { "Credited Name", 120, 1, false, true };
    TextField legalName { "Legal Name", 120 };
    TextField otherAliases { "Other Aliases", 120 };
    YesNoField isCredited { "Is Credited", 130 };
    YesNoField featuredArtist { "Featured Artist", 130 };
    IdentifierField ipn { "IPN", 120 };
    IdentifierField isni { "ISNI", 120 };
    TextField address1 { "Address 1", 120 };
    TextField address2 { "Address 2", 120 };
    TextField city { "City", 120 };
    TextField state { "State/Region", 120 };
    TextField postCode { "Post Code", 120 };
    TextField rightsOrganization { "Rights Organization", 160 };
    TextField email { "Email", 120 };
    TextField phone { "Phone Number", 120 };
    TextField ipiCae { "IPI/CAE", 120 };
    TextField notes { "Notes", 120 };
    std::unique_ptr<SsnLastFourField> ssn;
    CountryField country { "Country", 120 };
    zarn::DateField birthDate { "Birth Date", 120, false };
    zarn::DateField participationDate { "Participation Date", 150, true };
    CountryField countryOfParticipation { "Country of Participation", 150 };

private:
    void setPersonalFieldsEnabled (bool enabled);

    // The trees alone: the fields bind themselves, a participant view would bind every field again.
    juce::ValueTree participantTree;
    juce::ValueTree publisherRefListTree;
    juce::UndoManager* undoManager = nullptr;
    zarn::RoleReferenceItemManager* referenceItemManager = nullptr;
    std::unique_ptr<ParticipantPublisherList> publisherList;
    std::unique_ptr<ParticipantRoleList> roleList;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParticipantEditorFields)
};
