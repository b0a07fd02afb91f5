#pragma once

#include <zarn_widgets/zarn_widgets.h>

/**
    A boxed section of the recording details page: a title in the top-right corner, rows of
    fields bound to properties of the page's recording, and an optional action button in the
    bottom-right corner.
*/
class RecordingEditorSection : public zarn::ViewportChild
{
public:
    /** The button is made only for a non-empty text. */
    RecordingEditorSection (zarn::Recording* recording, const juce::String& title, const juce::String& buttonText);
    ~RecordingEditorSection() override;

    /** Points each field's value at its property. */
    virtual void bindFields() = 0;

    /** Appends a row: the whole usable width, or at most width pixels. */
    void addField (juce::Component& component, bool fullWidth, int width);

    const juce::String& getSectionTitle() const noexcept { return sectionTitle; }

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Set up by the page. */
    std::unique_ptr<zarn::SecondaryActionButton> actionButton;

    static constexpr int rowHeight = 25;
    static constexpr int rowGap = 10;
    static constexpr int innerMargin = 25;
    static constexpr int fieldReserve = 170;

protected:
    /** Writes text still pending in the editor to its current value, then binds the editor's
        text to the property. */
    static void bindText (juce::TextEditor& editor, juce::CachedValue<juce::String>& property);

    /** Binds a value to the property. */
    static void bindValue (juce::Value& value, juce::CachedValue<juce::String>& property);

    /** A placeholder in the grey of the page's hints. */
    static void setPlaceholder (juce::TextEditor& editor, const juce::String& text);

    zarn::Recording* editedRecording;

private:
    struct FieldRow
    {
        juce::Component::SafePointer<juce::Component> field;
        bool fullWidth;
        int rowWidth;
    };

    std::vector<FieldRow> fieldRows;
    juce::String sectionTitle;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RecordingEditorSection)
};
