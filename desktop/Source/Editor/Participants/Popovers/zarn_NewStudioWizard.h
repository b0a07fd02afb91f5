#pragma once

#include "zarn_NewReferenceWizard.h"

/** "Create New Studio": a studio name and a session type of the DDEX category "Studio". */
class NewStudioWizard : public NewReferenceWizard
{
public:
    /** The captioned, required studio name. */
    class StudioNameEditor : public zarn::Labeled<zarn::OrvaneRequiredEditor, zarn::Label, juce::Component>
    {
    public:
        StudioNameEditor();
    };

    NewStudioWizard();
    ~NewStudioWizard() override;

    /** A participant named as typed with one role: "Studio" and the chosen session type. */
    zarn::Participant createParticipant() override;

    zarn::OrvaneRequiredEditor& getNameEditor() noexcept { return nameEditor.control; }
    zarn::ComboBox& getSessionTypeBox() noexcept { return sessionTypeBox; }

protected:
    void layoutFields (juce::Rectangle<int>& fieldArea) override;
    void validate() override;

private:
    StudioNameEditor nameEditor;
    zarn::ComboBox sessionTypeBox { "Select session type" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NewStudioWizard)
};
