#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** The section in which extra e-mail addresses for the upload's notices are typed
    (comma-separated; not checked here). */
class AdditionalEmailsComponent : public juce::Component
{
public:
    AdditionalEmailsComponent();

    /** {"emails": "<typed text without spaces>"} on one line, as JSON text whose escapes are
        kept, so quotes or backslashes in the text can't add keys. */
    juce::String getEmailsJson() const;

    void paint (juce::Graphics&) override;
    void resized() override;

    zarn::OrvaneTextEditor emailsEditor { false, 16.0f };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AdditionalEmailsComponent)
};

/** A one-line JSON object with the single text member given, escapes kept. */
juce::String oneMemberJson (const juce::String& name, const juce::String& value);
