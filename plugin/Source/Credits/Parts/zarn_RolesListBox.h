#pragma once

#include "zarn_CreditLookAndFeels.h"
#include "Frame/zarn_ScrollBarLAF.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <zarn_widgets/zarn_widgets.h>

/** The look of the role suggestions: no background, the text in Saira Condensed Light. */
class RoleSearchButtonLAF : public juce::LookAndFeel_V4
{
public:
    RoleSearchButtonLAF();

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override;

    juce::Font font;
    float fontHeight = 25.0f;
    juce::Justification justification = juce::Justification::centred;
};

/**
    The role picker: a framed box in which typed text finds professional role names, a strip
    of suggestions to pick from, and the chosen roles as removable pills that flow like words,
    the entry field after the last one. It sends "enable next" after every role added and
    "disable next" when the last one goes or the box is cleared.
*/
class RolesListBox : public juce::Component, public juce::ActionBroadcaster
{
public:
    RolesListBox();
    ~RolesListBox() override;

    /** Adds a pill for the role at the end and sends "enable next". */
    void addPill (const juce::String& role);

    /** Empties the entry field, removes every pill and sends "disable next". */
    void clearPills();

    /** Flows the pills into rows and puts the entry field after the last one. */
    void layoutPills();

    /** The chosen roles, in pill order. */
    juce::StringArray getRoles() const;

    /** Takes what is still typed in the entry field: nothing typed, or the name of a role
        (in any case, which becomes a pill as a pick of it would), gives true; any other text
        stays where it is and gives false. */
    bool takeTypedRole();

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** One chosen role. */
    class PillButton : public juce::Component
    {
    public:
        PillButton (RolesListBox& owner, const juce::String& role, int index);

        void paint (juce::Graphics& g) override;

        const juce::String role;
        int index;
        RoleLabelLAF labelLookAndFeel;
        juce::Label label;
        juce::ImageButton removeButton;
        int textWidth = 0, innerWidth = 0;

        static constexpr int textMargin = 10, outerMargin = 5;

    private:
        RolesListBox& owner;
    };

    /** The suggestions for the typed text, in one row, shortest first. */
    class RoleSearchResults : public juce::Component
    {
    public:
        explicit RoleSearchResults (RolesListBox& owner);
        ~RoleSearchResults() override;

        /** Shows the roles matching the text; whether there is any. */
        bool setSearchText (const juce::String& text);

        /** Adds a suggestion and places the row again: those that fit, in order. */
        void addResultButton (const juce::String& role);

        void paint (juce::Graphics& g) override;
        void resized() override;

        static bool compareByLength (const juce::String& a, const juce::String& b);

        juce::OwnedArray<juce::TextButton> resultButtons;

    private:
        void placeButtons();
        void pick (const juce::String& role);

        RolesListBox& owner;
        RoleSearchButtonLAF buttonLookAndFeel;
        juce::Component rowArea;
        juce::StringArray allRoles;
        zarn::RetiredComponents retired;
    };

    juce::TextEditor roleEditor;
    ScrollBarLAF scrollLook;
    juce::Viewport viewport;
    juce::Component pillArea;
    juce::OwnedArray<PillButton> pills;
    int pillCount = 0;
    std::unique_ptr<RoleSearchResults> results;

    static constexpr int boxWidth = 358, boxHeight = 188;
    static constexpr int viewportWidth = 308, viewportHeight = 138, rowHeight = 45;
    static constexpr int editorWidth = 130, editorHeight = 25, editorOffset = 10;

private:
    void searchTextChanged();
    void returnPressed();
    void removePill (int index);

    juce::Image backgroundImage;
    zarn::RetiredComponents retired;
};
