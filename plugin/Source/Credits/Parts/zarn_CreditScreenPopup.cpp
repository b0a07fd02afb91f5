/*
 * Draws a panel with three picture buttons and carries out their clicks. Closing slides the panel
 * out below its parent, where it stays a visible child; the other two buttons hide it and hand a
 * screen name to the navigator. That path needs the panel to sit two levels below the editor,
 * which is found by walking up the parents.
 */
#include "zarn_CreditScreenPopup.h"

#include "zarn_CreditArtwork.h"
#include "Frame/zarn_ScreenNavigator.h"
#include "Frame/zarn_Artwork.h"
#include "Frame/zarn_ScreenBases.h"
#include "Processor/zarn_ScreenIds.h"

CreditScreenPopup::CreditScreenPopup (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo)
    : state (stateRoot), creditUndoManager (creditUndo), background (CreditArtwork::songInfoPanel())
{
    juce::ignoreUnused (creditUndoManager);
    const auto closePicture = Artwork::lettering ("CLOSE", 98, 56);
    ScreenParts::setPictures (closeButton, closePicture, closePicture, ScreenColours::hoverOverlay);

    for (auto [button, text] : { std::pair { &songInformationButton, "SONG INFORMATION" }, std::pair { &lyricsButton, "LYRICS" } })
        ScreenParts::setPictures (*button, Artwork::pill (text, 688, 128, Artwork::Pill::purple, false),
                                  Artwork::pill (text, 688, 128, Artwork::Pill::purple, true), {}, ScreenParts::pillHitThreshold);

    for (auto* button : { &closeButton, &songInformationButton, &lyricsButton })
        addAndMakeVisible (button);

    closeButton.onClick = [this] { close(); };
    songInformationButton.onClick = [this] { openSongInfo(); };
    lyricsButton.onClick = [this] { openLyrics(); };
}

void CreditScreenPopup::paint (juce::Graphics& g)
{
    // The source area, 786 by 674, is twice the 393 by 337 it is drawn at.
    g.drawImage (background, 0, 0, 393, 337, 18, 0, 786, 674);
}

void CreditScreenPopup::resized()
{
    closeButton.setBounds (295, 42, 48, 28);
    songInformationButton.setBounds (25, 170, 326, 55);
    lyricsButton.setBounds (25, 230, 326, 55);
}

void CreditScreenPopup::close()
{
    // The target top edge is the parent's height, so the panel ends just out of sight. Without a
    // parent nothing moves.
    if (auto* parent = getParentComponent())
        animator.animateComponent (this, { 38, parent->getHeight(), 375, 318 }, 1.0f, slideMilliseconds, false, 1.0, 1.0);
}

void CreditScreenPopup::openSongInfo()
{
    open (ScreenIds::RecordLabelComponent);
}

void CreditScreenPopup::openLyrics()
{
    open (ScreenIds::LyricsComponent);
}

void CreditScreenPopup::open (const juce::String& screenName)
{
    // Hiding keeps the panel in its parent, so the walk up below still works.
    setVisible (false);

    // The popup lies on the credit list, which lies on the editor.
    if (auto* screen = getParentComponent())
        if (auto* editor = screen->getParentComponent())
            ScreenNavigator::showScreen (*editor, state, screenName);
}
