#pragma once

#include "zarn_RecordingEditorSection.h"

/** "Codes & Flags": ISRC and ISWC (formatted while typed), the update type and the project
    identifier, which its button can generate. */
class CodeSection : public RecordingEditorSection
{
public:
    explicit CodeSection (zarn::Recording* recording);

    void bindFields() override;
    int getContentHeight() override { return 180; }

    /** Puts a new random identifier into Project ID. */
    void generateProjectId();

    /** A version-4 UUID in 36 lower-case characters with dashes. */
    static juce::String makeProjectId();

    zarn::IsrcField isrc { "ISRC", 120 };
    zarn::IswcField iswc { "ISWC", 120 };
    zarn::RinNotificationTypeField updateType;
    zarn::EditorWithLabel<zarn::OrvaneTextEditor> projectId { "Project ID", 120 };

private:
    template <typename Field>
    static void reformat (Field& field, const juce::String& stored);
};
