/*
 * Collects three texts and lets NEXT through once they are filled in. Each edit runs
 * updateNextButton, which uses the looser address test, while leaving the e-mail field runs
 * updateEmailOutline, which uses the stricter one. An address with a blank in it can therefore
 * enable NEXT and still get the red outline.
 */
#include "zarn_ReportAdminEntryPrompt.h"

namespace
{
constexpr int rowsTop = 115;
constexpr int rowHeight = 30;
constexpr int rowGap = 10;
constexpr int rowInset = 50;
constexpr int labelWidth = 130;
const juce::Colour plainOutline (zarn::Palette::darkText);
const juce::Colour wrongOutline (zarn::Palette::errorRed);
} // namespace

ReportAdminEntryPrompt::Editor::Editor() : zarn::OrvaneTextEditor (false, 16.0f)
{
    // Character 0 turns masking off, so the text shows as typed.
    setPasswordCharacter (0);
}

void ReportAdminEntryPrompt::Editor::focusLost (FocusChangeType cause)
{
    // The base class finishes its own focus handling before the handler changes the outline.
    zarn::OrvaneTextEditor::focusLost (cause);

    if (onFocusLost != nullptr)
        onFocusLost();
}

ReportAdminEntryPrompt::ReportAdminEntryPrompt()
    : ReportPromptComponent ("Enter A&R Administrator Details",
                             "Enter the details for your record label point of contact below to generate this report. "
                             "Only valid information can be entered according to license terms.",
                             "NEXT >", 110, 300)
{
    nextButton.setEnabled (false);

    for (auto* label : { &nameLabel, &emailLabel, &labelLabel })
        addAndMakeVisible (*label);

    for (auto* editor : { &nameEditor, &emailEditor, &labelEditor })
    {
        addAndMakeVisible (*editor);
        editor->onTextChange = [this] { updateNextButton(); };
        editor->onReturnKey = [this] {
            // Return acts as a click on NEXT only while the three fields pass.
            if (nextButton.isEnabled())
                nextButton.triggerClick();
        };
    }

    emailEditor.onFocusLost = [this] { updateEmailOutline(); };
}

bool ReportAdminEntryPrompt::isPlausibleAddress (const juce::String& email)
{
    const auto at = email.indexOfChar ('@');
    return at >= 1 && email.lastIndexOfChar ('.') > at + 1 && ! email.endsWithChar ('.');
}

bool ReportAdminEntryPrompt::isStrictAddress (const juce::String& email)
{
    return isPlausibleAddress (email) && ! email.containsChar (' ');
}

void ReportAdminEntryPrompt::updateNextButton()
{
    nextButton.setEnabled (nameEditor.getText().isNotEmpty() && isPlausibleAddress (emailEditor.getText())
                           && labelEditor.getText().isNotEmpty());
}

void ReportAdminEntryPrompt::updateEmailOutline()
{
    const auto email = emailEditor.getText();
    // An empty field keeps the plain outline, so passing through it marks nothing wrong.
    emailEditor.setColour (juce::TextEditor::outlineColourId,
                           email.isEmpty() || isStrictAddress (email) ? plainOutline : wrongOutline);
    emailEditor.repaint();
}

int ReportAdminEntryPrompt::getLeastPartsTop() const
{
    return rowsTop;
}

int ReportAdminEntryPrompt::getPartsHeight (int)
{
    // Three rows and two gaps: 90 + 20 = 110. It has to match the number of rows placed in
    // resized.
    return 3 * rowHeight + 2 * rowGap;
}

void ReportAdminEntryPrompt::resized()
{
    ReportPromptComponent::resized();

    const auto card = getCardBounds();
    auto y = card.getY() + getPartsTop (getLeastPartsTop());
    const auto width = juce::jmax (0, card.getWidth() - 2 * rowInset);
    const std::pair<juce::Label*, Editor*> rows[] = { { &nameLabel, &nameEditor }, { &emailLabel, &emailEditor }, { &labelLabel, &labelEditor } };

    for (auto& [label, editor] : rows)
    {
        // A row that would pass the card's bottom is cut to the space left: with 12 px left it is
        // 12 high, and below the card it is 0.
        const auto height = juce::jlimit (0, rowHeight, card.getBottom() - y);
        const auto captionWidth = juce::jmin (labelWidth, width);
        label->setBounds (card.getX() + rowInset, y, captionWidth, height);
        // The editor takes what the caption leaves: a card 500 wide has 400 between the insets, so
        // 130 for the caption and 270 for the editor.
        editor->setBounds (card.getX() + rowInset + captionWidth, y, width - captionWidth, height);
        y += rowHeight + rowGap;
    }
}
