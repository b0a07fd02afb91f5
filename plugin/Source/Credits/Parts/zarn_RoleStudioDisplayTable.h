#pragma once

#include "zarn_CreditLookAndFeels.h"
#include "Frame/zarn_ScrollBarLAF.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <zarn_widgets/zarn_widgets.h>

/**
    The current credit's roles per studio and session type, one row each: the studio with the
    session type, the roles wrapped under it. A row opens on a click to its Edit and Delete
    buttons, which write the credit's entries; the page rebuilds the table from the tree.
    Sends "enable next" after each row added and "disable next" when cleared.
*/
class RoleStudioDisplayTable : public juce::Component, public juce::ActionBroadcaster
{
public:
    RoleStudioDisplayTable (juce::ValueTree& root, juce::UndoManager* undo);

    void clearRows();
    void addRow (const juce::String& studioText, const juce::String& rolesText, const juce::String& studioId,
                 const juce::String& sessionKey);
    void stackRows();

    void resized() override;

    class RoleStudioDisplayRow : public juce::Component
    {
    public:
        RoleStudioDisplayRow (RoleStudioDisplayTable& table, juce::ValueTree& root, juce::UndoManager* undo,
                              const juce::String& studioText, const juce::String& rolesText, const juce::String& studioId,
                              const juce::String& sessionKey, int index);

        /** Opens the row, closing the others, or closes it. */
        void layoutRows();
        void editStudioRoles();
        void removeStudioRoles();

        void paint (juce::Graphics& g) override;
        void resized() override;

        /** The roles text broken into lines of at most the width in the font; a word wider
            than the width gets a line of its own. */
        static juce::StringArray wrap (const juce::String& text, const juce::Font& font, int width);

        InvisibleButtonLAF clickAreaLookAndFeel;
        NonFittedTextLabelLAF studioLineLookAndFeel;
        juce::TextButton clickArea;
        juce::Label studioLine;
        juce::ImageButton editButton, deleteButton;
        bool expanded = false;
        const juce::String studioText, rolesText, studioId, sessionKey;
        int collapsedHeight = 65;
        int index;
        juce::StringArray lines;

        static constexpr int rowWidth = 337, expansion = 45, textWidth = 300, lineStep = 30;

    private:
        RoleStudioDisplayTable& owner;
        juce::ValueTree& root;
        juce::UndoManager* undoManager;
        juce::Font rolesFont;
    };

    ScrollBarLAF scrollLook;
    juce::Viewport viewport;
    juce::Component rowContainer;
    juce::OwnedArray<RoleStudioDisplayRow> rows;
    int rowCount = 0;

private:
    juce::ValueTree& root;
    juce::UndoManager* undoManager;
    zarn::RetiredComponents retired;
};
