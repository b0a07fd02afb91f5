#pragma once

#include "zarn_SendSelection.h"

#include <zarn_widgets/zarn_widgets.h>

/** The box where the recipient's e-mail address is typed; an invalid address is outlined in
    red and never reaches the selection. */
class SendProjectsEmailEditor final : public zarn::ViewportChild
{
public:
    explicit SendProjectsEmailEditor (SendSelection& selection);
    ~SendProjectsEmailEditor() override;

    /** An "@" that is not first, a "." more than one character after it, and no "." at the end. */
    static bool isValidAddress (const juce::String& text);

    /** Whether the editor's text is a valid address. */
    bool hasValidAddress() const { return isValidAddress (editor.getText()); }

    zarn::OrvaneTextEditor& getEditor() noexcept { return editor; }

    int getContentHeight() override { return 135; }
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void addressChanged();

    SendSelection& selection;
    zarn::OrvaneTextEditor editor { false, 16.0f };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SendProjectsEmailEditor)
};
