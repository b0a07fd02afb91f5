#pragma once

#include "zarn_ReportPromptComponent.h"

/**
    "Enter A&R Administrator Details": the record label's A&R administrator (name, e-mail,
    record label) for a label-style report. NEXT is enabled while the three are filled and the
    e-mail looks like an address; the e-mail's outline turns red on leaving it when it does not.
*/
class ReportAdminEntryPrompt final : public ReportPromptComponent
{
public:
    ReportAdminEntryPrompt();

    /** A text editor whose Return clicks the prompt's NEXT when it is enabled. */
    class Editor final : public zarn::OrvaneTextEditor
    {
    public:
        Editor();
        std::function<void()> onFocusLost;
        void focusLost (FocusChangeType cause) override;
    };

    void updateNextButton();
    void updateEmailOutline();

    /** At index 1 or later, a "." more than one character after it, no "." at the end. */
    static bool isPlausibleAddress (const juce::String& email);

    /** The same, and no blank. */
    static bool isStrictAddress (const juce::String& email);

    Editor nameEditor, emailEditor, labelEditor;
    juce::Label nameLabel { {}, "A&R Admin Name:" }, emailLabel { {}, "A&R Admin Email:" }, labelLabel { {}, "Record Label:" };

    void resized() override;

protected:
    int getPartsHeight (int width) override;
    int getLeastPartsTop() const override;
};
