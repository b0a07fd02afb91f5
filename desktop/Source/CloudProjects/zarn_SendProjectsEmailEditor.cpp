/*
 * Checks the address at each text change, shows the verdict in the outline and passes only valid
 * text to the shared selection. The selection's listener is told either way, so it can ask this
 * editor whether the current text is valid.
 */
#include "zarn_SendProjectsEmailEditor.h"

namespace
{
constexpr int margin = 50;
constexpr int titleTop = 25;
constexpr int lineHeight = 20;
constexpr int editorTop = 75;
constexpr int editorHeight = 30;
} // namespace

SendProjectsEmailEditor::SendProjectsEmailEditor (SendSelection& selectionToFill) : selection (selectionToFill)
{
    addAndMakeVisible (editor);
    editor.onTextChange = [this] { addressChanged(); };
}

SendProjectsEmailEditor::~SendProjectsEmailEditor() = default;

bool SendProjectsEmailEditor::isValidAddress (const juce::String& text)
{
    const auto at = text.indexOfChar ('@');
    return at > 0 && text.lastIndexOfChar ('.') > at + 1 && ! text.endsWithChar ('.');
}

void SendProjectsEmailEditor::addressChanged()
{
    const auto text = editor.getText();
    const auto valid = isValidAddress (text);

    if (valid)
        editor.removeColour (juce::TextEditor::outlineColourId);
    else
        editor.setColour (juce::TextEditor::outlineColourId, zarn::Palette::errorRed);

    editor.repaint();

    // Invalid text leaves the last valid address in the selection.
    if (valid)
        selection.receivingEmail = text;

    // Runs for invalid text too, or the send button would stay enabled after a valid address is
    // spoilt.
    if (selection.onChanged != nullptr)
        selection.onChanged();
}

void SendProjectsEmailEditor::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::white);
    g.setColour (zarn::Palette::midGrey);
    g.drawRect (getLocalBounds(), 1);

    const auto width = juce::jmax (0, getWidth() - 2 * margin);
    g.setColour (zarn::Palette::darkText);
    g.setFont (zarn::Fonts::getMontserratBold().withHeight (18.0f));
    g.drawText ("Recipient Email Address", margin, titleTop, width, lineHeight, juce::Justification::centredLeft, true);
    g.setFont (zarn::Fonts::getMontserratRegular().withHeight (16.0f));
    g.drawText ("Enter the email address for the Orvane user who should receive the project.",
                margin, titleTop + lineHeight, width, lineHeight, juce::Justification::centredLeft, true);
}

void SendProjectsEmailEditor::resized()
{
    // At the usual height of 135 the editor gets its full 30 pixels; at 120 it shrinks to 20, and
    // below 100 to nothing.
    editor.setBounds (margin, editorTop, juce::jmax (0, getWidth() - 2 * margin),
                      juce::jmax (0, juce::jmin (getHeight() - 2 * margin, editorHeight)));
}
