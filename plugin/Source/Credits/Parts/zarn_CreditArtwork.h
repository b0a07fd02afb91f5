#pragma once

#include <juce_graphics/juce_graphics.h>

/** The pictures of the credit list and the credit pages, drawn once per process at twice
    their on-screen size (message thread only). */
namespace CreditArtwork
{
/** A person in a purple ring, the credit rows' picture (93 x 93). */
juce::Image rowIcon();

/** The hint shown before the first credit: a person, a plus and ADD YOUR FIRST CREDIT with an
    arrow down to the add button (582 x 731). */
juce::Image firstCreditHint();

/** The band behind the list heading (672 x 124). */
juce::Image tableHeader();

/** A pen (21 x 31), drawn as a mask in the text's colour. */
juce::Image pen();

/** A magnifying glass (44 x 44): white, grey when hovered, purple when pressed. */
juce::Image magnifier (juce::Colour colour);

/** A right-pointing arrow (54 x 45). */
juce::Image arrow();

/** A small black pill with a white rim and large white lettering, for buttons drawn 25 to 28
    pixels high. */
juce::Image smallPill (const juce::String& text, int width, int height);

/** The slide-up panel behind the song information buttons (786 x 698). */
juce::Image songInfoPanel();
} // namespace CreditArtwork
