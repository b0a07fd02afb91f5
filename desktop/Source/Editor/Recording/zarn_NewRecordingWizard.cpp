/*
 * Collects the first details of a recording and reports to its owner through two callbacks. Each
 * edit updates the button and then runs onEdited; a click on the button, or Return, leads to
 * onNext. The editors are bound to the panel's public values, which the page reads when the
 * details are applied. The panel itself never touches a recording.
 */
#include "zarn_NewRecordingWizard.h"

#include "Editor/Layout/zarn_ColumnLayout.h"

namespace
{
constexpr int sideMargin = 50;
constexpr int fieldsTop = 95;
constexpr int bottomMargin = 35;
constexpr int fieldHeight = 30;
constexpr int fieldGap = 10;
constexpr int buttonWidth = 100;
constexpr int buttonHeight = 40;
constexpr int titleTop = 35;
constexpr int titleHeight = 50;
} // namespace

// This order is also the order from top to bottom in resized.
NewRecordingWizard::NewRecordingWizard()
    : fieldsInOrder { &mainArtist, &songName, &songVersion, &songGenre }
{
    for (auto* field : fieldsInOrder)
    {
        addAndMakeVisible (*field);
        field->onTextChange = [this] {
            updateNextButton();

            if (onEdited != nullptr)
                onEdited();
        };
        field->editor->addListener (this);
    }

    addAndMakeVisible (nextButton);
    // Main Artist starts out empty, and no edit has yet run updateNextButton.
    nextButton.setEnabled (false);
    nextButton.onClick = [this] {
        if (onNext != nullptr)
            onNext();
    };

    songVersion.editor->setTextToShowWhenEmpty ("Leave blank if this is not a special version (e.g. Live, TV Track, Radio Edit, etc.)",
                                                zarn::Palette::midGrey);

    // From here the public values and the editors share their contents, so the owner can read the
    // text without knowing the editors.
    mainArtist.editor->getTextValue().referTo (mainArtistValue);
    songName.editor->getTextValue().referTo (songNameValue);
    songVersion.editor->getTextValue().referTo (songVersionValue);
    songGenre.editor->getTextValue().referTo (songGenreValue);
}

NewRecordingWizard::~NewRecordingWizard()
{
    for (auto* field : fieldsInOrder)
        field->editor->removeListener (this);
}

void NewRecordingWizard::updateNextButton()
{
    // The text is not trimmed, so a single space is enough to enable the button.
    nextButton.setEnabled (mainArtist.editor->getText().isNotEmpty());
}

// Shared by both Return handlers. True means that the click was requested, not that onNext has
// run.
bool NewRecordingWizard::clickNextIfEnabled()
{
    if (! nextButton.isEnabled())
        return false;

    // The click is posted, not run here. The page deletes this panel in onNext, so that happens
    // after the key handler has returned.
    nextButton.triggerClick();
    return true;
}

void NewRecordingWizard::textEditorReturnKeyPressed (juce::TextEditor&)
{
    clickNextIfEnabled();
}

bool NewRecordingWizard::keyPressed (const juce::KeyPress& key)
{
    const auto modifiers = key.getModifiers();

    // Return with Shift, Ctrl or Alt is left unhandled, so it can pass on to the parent component.
    if (key.getKeyCode() != juce::KeyPress::returnKey || modifiers.isShiftDown() || modifiers.isCtrlDown()
        || modifiers.isAltDown())
        return false;

    return clickNextIfEnabled();
}

void NewRecordingWizard::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::white);
    g.setColour (zarn::Palette::outlineGrey);
    g.drawRect (getLocalBounds(), 1);

    g.setColour (zarn::Palette::darkText);
    g.setFont (zarn::Fonts::getRobotoRegular().withHeight (24.0f));
    g.drawText ("Enter recording details", sideMargin, titleTop, juce::jmax (0, getWidth() - 2 * sideMargin),
                juce::jmin (juce::jmax (0, getHeight() - 2 * titleTop), titleHeight), juce::Justification::topLeft, false);
}

void NewRecordingWizard::resized()
{
    const auto width = juce::jmax (0, getWidth() - 2 * sideMargin);
    ColumnLayout column (sideMargin, fieldsTop, width, getHeight() - fieldsTop - bottomMargin);

    for (auto* field : fieldsInOrder)
    {
        field->setBounds (column.takeRow (fieldHeight));
        column.skip (fieldGap);
    }

    const auto w = juce::jmin (width, buttonWidth);
    // At the page's panel height of 350 the column has 350 - 95 - 35 = 220 pixels. Four rows and
    // four gaps ask for 160, the button keeps its full 40 and starts at 350 - 35 - 40 = 275.
    const auto h = juce::jmin (column.getRemaining(), buttonHeight);
    nextButton.setBounds (sideMargin + width - w, getHeight() - bottomMargin - h, w, h);
}
