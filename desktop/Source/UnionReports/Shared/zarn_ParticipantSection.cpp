/*
 * Holds the wording, font and background shared by the "Participants" sections of both forms.
 * Painting covers the whole area in grey first and then lays an outlined white box over it, which
 * leaves the grey as a frame.
 */
#include "zarn_ParticipantSection.h"

namespace zarn
{
const juce::String ParticipantSectionLook::intro {
    "Participants are listed below that were connected to the selected studio. If a participant is missing, return to "
    "the RIN and connect them to the studio. All fields below are mandatory."
};
const juce::String ParticipantSectionLook::filesLoadedHelp { "Select studio for professionals to appear" };
const juce::String ParticipantSectionLook::noFilesHelp { "Select files and studio for professionals to appear" };
const juce::String ParticipantSectionLook::cannotDeleteTitle { "Cannot delete participant" };
const juce::String ParticipantSectionLook::cannotDeleteMessage {
    "At least one participant must be present to generate a report"
};

void ParticipantSectionLook::paint (juce::Graphics& g, juce::Rectangle<int> bounds)
{
    const auto w = bounds.getWidth();
    const auto h = bounds.getHeight();

    g.fillAll (zarn::Palette::lightGrey);

    // Only the size of the bounds is used, so they are expected to start at 0, 0. An area of 800
    // by 400 gives a box of 700 by 350; one smaller than the insets gives an empty box.
    const juce::Rectangle<int> box (50, 25, juce::jmax (0, w - 100), juce::jmax (0, h - 50));
    g.setColour (juce::Colours::white);
    g.fillRect (box);
    g.setColour (zarn::Palette::outlineGrey);
    g.drawRect (box, 1);
}

juce::Font ParticipantSectionLook::getIntroFont()
{
    return Fonts::getMontserratBold().withHeight (16.0f);
}
} // namespace zarn
