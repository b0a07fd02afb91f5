/*
 * Binds a multi-line text editor to one property of a recording and lets a single dropped file
 * replace its text. A drop goes from filesDropped() through loadFile() to readDroppedText(), which
 * yields either the text or a message that loadFile() passes to onFileRefused. Entering and
 * leaving drags only switch the flag that paintOverChildren() reads for its overlay.
 */
#include "zarn_FileDropTextBox.h"

namespace
{
constexpr float textHeight = 16.0f;
constexpr float overlayTextHeight = 14.0f;

/** The file's text, or nothing when it is no regular file, too large or can't be read whole. */
std::optional<juce::String> readDroppedText (const juce::File& file, juce::String& problem)
{
    const auto limit = FileDropTextBox::maximumFileSize;

    // A path that doesn't exist passes this test and is refused by the read below, so it gets the
    // general message instead of this one.
    if (file.exists() && ! zarn::RegularFile::isRegular (file))
    {
        problem = "Only a text file can be dropped here: this is a device, a pipe or another kind of file, and was not used.";
        return std::nullopt;
    }

    juce::MemoryBlock data;

    if (zarn::RegularFile::read (file, limit, data).failed())
    {
        problem = file.getSize() > limit
            ? "The file is larger than " + juce::File::descriptionOfSizeInBytes (limit) + " and was not used."
            : juce::String ("The file could not be read.");
        return std::nullopt;
    }

    return juce::String::createStringFromData (data.getData(), (int) data.getSize());
}
} // namespace

FileDropTextBox::FileDropTextBox (const zarn::Recording& documentRecording, const juce::Identifier& property)
    : recording (documentRecording)
{
    addAndMakeVisible (editor);
    editor.setFont (zarn::Fonts::getRobotoRegular().withHeight (textHeight));
    editor.setMultiLine (true, true);
    // By default Return inserts no line break, even in a multi-line editor, and Tab moves the
    // focus.
    editor.setReturnKeyStartsNewLine (true);
    editor.setTabKeyUsedAsCharacter (true);
    editor.setEscapeAndReturnKeysConsumed (true);
    editor.getTextValue().referTo (recording.tree.getPropertyAsValue (property, recording.undoManager));
}

FileDropTextBox::~FileDropTextBox() = default;

bool FileDropTextBox::loadFile (const juce::File& file)
{
    juce::String problem;
    const auto text = readDroppedText (file, problem);

    if (! text.has_value())
    {
        if (onFileRefused != nullptr)
            onFileRefused (problem);

        return false;
    }

    editor.setText (*text, true);
    // The result is unused: the call makes the editor write any pending text to the bound value,
    // so the property changes now and not at the next loss of focus.
    editor.getTextValue();
    return true;
}

// The editor fills the whole component, so an overlay drawn in paint() would lie hidden beneath
// it.
void FileDropTextBox::paintOverChildren (juce::Graphics& g)
{
    if (! draggingFile)
        return;

    g.fillAll (overlayColour);
    g.setColour (overlayTextColour);
    g.setFont (zarn::Fonts::getRobotoBold().withHeight (overlayTextHeight));
    g.drawFittedText ("Drop file to enter its contents", getLocalBounds(), juce::Justification::centred, 1);
}

void FileDropTextBox::resized()
{
    editor.setBounds (getLocalBounds());
}

bool FileDropTextBox::isInterestedInFileDrag (const juce::StringArray& files)
{
    return files.size() == 1 && files[0].isNotEmpty() && juce::File::isAbsolutePath (files[0])
        && juce::File (files[0]).existsAsFile();
}

void FileDropTextBox::fileDragEnter (const juce::StringArray&, int, int)
{
    setDragging (true);
}

void FileDropTextBox::fileDragExit (const juce::StringArray&)
{
    setDragging (false);
}

void FileDropTextBox::filesDropped (const juce::StringArray& files, int, int)
{
    if (isInterestedInFileDrag (files))
        loadFile (juce::File (files[0]));

    // fileDragExit() may not follow a drop, so the overlay is cleared here too, whether or not the
    // file was taken.
    setDragging (false);
}

void FileDropTextBox::setDragging (bool dragging)
{
    draggingFile = dragging;
    repaint();
}
