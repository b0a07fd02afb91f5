#pragma once

#include "zarn_NewReferenceWizard.h"

/** "Create New Publisher": a publisher name. */
class NewPublisherWizard : public NewReferenceWizard
{
public:
    /** The captioned, required publisher name. */
    class PublisherNameEditor : public zarn::Labeled<zarn::OrvaneRequiredEditor, zarn::Label, juce::Component>
    {
    public:
        PublisherNameEditor();
    };

    NewPublisherWizard();
    ~NewPublisherWizard() override;

    /** A participant named as typed with the DDEX publisher role (the second value of the
        category "Organization"). */
    zarn::Participant createParticipant() override;

    zarn::OrvaneRequiredEditor& getNameEditor() noexcept { return nameEditor.control; }

protected:
    void layoutFields (juce::Rectangle<int>& fieldArea) override;
    void validate() override;

private:
    PublisherNameEditor nameEditor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NewPublisherWizard)
};
