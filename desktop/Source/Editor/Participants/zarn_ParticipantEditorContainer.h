#pragma once

#include "Editor/zarn_EditorPagePlaceholder.h"
#include "Editor/zarn_EditorSessionState.h"
#include "Profiles/zarn_LocalProfileManager.h"

/** The "Participants" page, on the editor's state and the saved profiles. Its editors come
    later. */
class ParticipantEditorContainer : public EditorPagePlaceholder
{
public:
    /** The bar above the page, shown while the page is. */
    class HeaderComponent : public juce::Component
    {
    public:
        HeaderComponent (ParticipantEditorContainer& participantsPage, EditorRin& shownRin)
            : page (participantsPage), editorRin (shownRin) {}

        void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff3a3a3a)); }

    private:
        ParticipantEditorContainer& page;
        EditorRin& editorRin;
    };

    ParticipantEditorContainer (EditorSessionState& editorState, zarn::LocalProfileManager& savedProfiles)
        : EditorPagePlaceholder ("Participants"), state (editorState), profiles (savedProfiles) {}

private:
    EditorSessionState& state;
    zarn::LocalProfileManager& profiles;
};
