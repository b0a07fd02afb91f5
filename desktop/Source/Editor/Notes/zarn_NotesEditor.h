#pragma once

#include "zarn_NotesTextEditor.h"

/** The "Notes" page: a heading and the recording's private notes. */
class NotesEditor : public zarn::ViewportChild
{
public:
    explicit NotesEditor (const zarn::Recording& recording);
    ~NotesEditor() override;

    NotesTextEditor& getTextEditor() noexcept { return textEditor; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    NotesTextEditor textEditor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NotesEditor)
};
