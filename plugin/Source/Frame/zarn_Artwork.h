#pragma once

#include <juce_graphics/juce_graphics.h>

/**
    The plug-in's pictures, drawn once per process at twice their on-screen size and shared
    (message thread only). Every picture has the pixel size the layouts rely on.
*/
namespace Artwork
{
enum class Pill
{
    purple, // purple fill, white lettering
    outlined, // black fill, purple outline
    whiteRimmed // black fill, white outline
};

/** The faders picture, purple at the top to blue at the bottom (902 x 1400); the popup form
    is darker with a black band over its bottom 150 pixels split at the centre. */
juce::Image background (bool popup);

/** Three bars (46 x 34), white or grey when hovered. */
juce::Image menuIcon (bool hover);

/** The service's mark in blue, at the given size (73 x 70 or 145 x 140). */
juce::Image logo (int width, int height);

/** The product's name at the given size: after the logo, or alone at the right. */
juce::Image wordmark (int width, int height, bool withLogo);

/** A pill of the given kind with the lettering; the hover form is darker or filled. */
juce::Image pill (const juce::String& text, int width, int height, Pill kind, bool hover);

/** White lettering filling the picture. */
juce::Image lettering (const juce::String& text, int width, int height);

/** A white cross. */
juce::Image cross (int size);

/** The role box's frame: a purple rounded outline on a transparent ground (716 x 376). */
juce::Image roleFrame();

/** The header band of the sessions tables with titles in white at the left and at the right
    (the right one may be empty). */
juce::Image tableHeader (const juce::String& left, const juce::String& right, int width, int height);

/** A row action: the word after an icon (a box with an arrow out of it for "Edit", a cross
    otherwise), white on transparent. */
juce::Image rowAction (const juce::String& text, int width, int height);

/** A white chevron pointing down (46 x 26). */
juce::Image chevron();

/** A member card: a person and three lines on a purple-to-blue card (140 x 150). */
juce::Image memberCard();

/** The send form's panel with its heading and instruction line (786 x 674). */
juce::Image sendPanel();

/** A black band with a purple line along its top and bottom edges (672 x 124). */
juce::Image sessionHeaderBand();

/** A purple disc with a white plus (124 x 126). */
juce::Image addDisc();

/** A purple ring with a white cross (136 x 136), or when hovered a filled purple disc with
    it (154 x 154). */
juce::Image removeRing (bool hover);

/** A white magnifier (44 x 44). */
juce::Image magnifier();

/** A grey cross (26 x 26). */
juce::Image greyCross();

/** The union names stacked in white capitals, separated by short rules (498 x 382). */
juce::Image unionLogos();

/** A dark panel with a purple rim (750 x 714). */
juce::Image notesPanel();

/** A purple disc with a question mark (48 x 56), lighter when hovered. */
juce::Image questionDisc (bool hover);

/** The lyrics tips' icons: a speech bubble with lines (65 x 60), a bent return arrow
    (53 x 53), two bars (48 x 47). */
juce::Image tipIcon (int which);

/** The picture of this key, drawn by draw at the given size on first use and kept. */
juce::Image cachedPicture (const juce::String& key, int width, int height, const std::function<void (juce::Graphics&)>& draw);
} // namespace Artwork
