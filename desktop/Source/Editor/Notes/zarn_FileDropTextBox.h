#pragma once

#include <zarn_widgets/zarn_widgets.h>

/**
    A large plain text box bound to one text property of a recording, which also takes one
    dropped file: its whole text replaces the box's contents. Typed text reaches the property
    when the box loses the focus; dropped text at once.

    A dropped file is read through zarn::RegularFile: one that is no regular file (a pipe, a
    device), too large or can't be read changes nothing, at once; onFileRefused says why.
*/
class FileDropTextBox : public juce::Component, public juce::FileDragAndDropTarget
{
public:
    FileDropTextBox (const zarn::Recording& recording, const juce::Identifier& property);
    ~FileDropTextBox() override;

    /** Called with a message for the user when a dropped file is not taken. */
    std::function<void (const juce::String& message)> onFileRefused;

    /** Replaces the text with the file's and writes it to the property. False, with
        onFileRefused called and the text unchanged, when the file is no regular file, too large or unreadable. */
    bool loadFile (const juce::File& file);

    juce::TextEditor& getEditor() noexcept { return editor; }
    bool isDraggingFile() const noexcept { return draggingFile; }

    void paintOverChildren (juce::Graphics& g) override;
    void resized() override;

    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void fileDragEnter (const juce::StringArray& files, int x, int y) override;
    void fileDragExit (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int x, int y) override;

    /** The dragging overlay: a dark fill with light text on it. */
    static inline const juce::Colour overlayColour { zarn::Palette::dropShade };
    static inline const juce::Colour overlayTextColour { zarn::Palette::white };

    /** Files larger than this are refused. */
    static constexpr juce::int64 maximumFileSize = 4 * 1024 * 1024;

private:
    void setDragging (bool dragging);

    zarn::Recording recording;
    juce::TextEditor editor;
    bool draggingFile = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FileDropTextBox)
};
