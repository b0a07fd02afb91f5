/*
 * Lists the writers of a recording as rows that copy their texts from the participant when they
 * are made, so later changes to the participant do not show. Choosing a controlling writer changes
 * only each row's shown name. Adding or clearing rows places them again inside this component but
 * does not resize it; the owner has to ask getContentHeight and lay out its page afterwards.
 */
#include "zarn_SplitSheetReviewComponent.h"

namespace
{
const juce::Colour outlineColour (zarn::Palette::charcoal);
const juce::Colour inkColour (zarn::Palette::darkText);
const juce::Colour rowColour (zarn::Palette::shadedRow);
constexpr int sideMargin = 50;
// Clears the two text lines that paint draws from 25 to 75, with 10 pixels to spare.
constexpr int rowsTop = 85;
constexpr int rowHeight = 50;
constexpr int rowGap = 5;
constexpr int textColumnWidth = 350;

// A person's silhouette, drawn once.
juce::Image avatarImage()
{
    return zarn::ResourceCache::get ("trellisk.splitSheetAvatar", [] {
        juce::Image picture (juce::Image::ARGB, 100, 96, true);
        juce::Graphics g (picture);
        g.setColour (zarn::Palette::avatarGrey);
        g.fillEllipse (30.0f, 8.0f, 40.0f, 40.0f);
        juce::Path body;
        // Only the top corners are rounded; the shape ends at 54 + 42 = 96, flush with the bottom
        // of the picture.
        body.addRoundedRectangle (14.0f, 54.0f, 72.0f, 42.0f, 20.0f, 20.0f, true, true, false, false);
        g.fillPath (body);
        return picture;
    });
}
} // namespace

// shownName is copied from name, so name must stay declared before it: members are initialised in
// order of declaration.
SplitSheetReviewComponent::SongwriterReviewComponent::SongwriterReviewComponent (const zarn::Participant& participant)
    : avatar (avatarImage()),
      name (participant.name.get()),
      shownName (name),
      email (participant.email.get()),
      publisherText (formatPublisherSplits (participant))
{
}

void SplitSheetReviewComponent::SongwriterReviewComponent::setControlling (bool controlling)
{
    // Built from the plain name each time, so marking twice does not add the suffix twice and
    // unmarking restores the name.
    shownName = controlling ? name + " (CONTROL)" : name;
    repaint();
}

void SplitSheetReviewComponent::SongwriterReviewComponent::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();
    g.fillAll (rowColour);

    // The avatar takes a square cell at the left. In a 600 x 50 row it is 46 x 46, the text column
    // starts at 65 with width 350, and the publishers get the 185 pixels from 415 on.
    const auto s = juce::jmin (w, h);
    g.drawImage (avatar, { 2.0f, 2.0f, (float) juce::jmax (0, s - 4), (float) juce::jmax (0, h - 4) }, juce::RectanglePlacement::stretchToFit);

    const auto x = s + juce::jmin (15, w - s);
    const auto columnWidth = juce::jlimit (0, textColumnWidth, w - x);
    g.setColour (inkColour);
    g.setFont (zarn::Fonts::getRobotoBold().withHeight (16.0f));
    zarn::ReadingOrder::drawText (g, shownName, { x, 0, columnWidth, h / 2 }, juce::Justification::bottomLeft, true);
    g.setFont (zarn::Fonts::getRobotoRegular().withHeight (16.0f));
    g.drawText (email, x, h / 2, columnWidth, h - h / 2, juce::Justification::topLeft, true);
    zarn::ReadingOrder::drawText (g, publisherText, { x + columnWidth, 0, juce::jmax (0, w - x - columnWidth), h }, juce::Justification::centredLeft, true);
}

//==============================================================================
SplitSheetReviewComponent::SplitSheetReviewComponent() : zarn::ViewportChild ("Review split information")
{
}

juce::String SplitSheetReviewComponent::formatPublisherSplits (const zarn::Participant& participant)
{
    juce::StringArray pieces;

    for (const auto& publisher : participant.getPublisherRefs())
    {
        const auto split = publisher.split.get();
        // Publishers A with split 50 and B without one give "A / 50%,  B / NO SPLIT ENTERED"; a
        // participant without publishers gives an empty text.
        pieces.add (publisher.name.get() + " / " + (split.isNotEmpty() ? split + "%" : juce::String ("NO SPLIT ENTERED")));
    }

    return pieces.joinIntoString (",  ");
}

void SplitSheetReviewComponent::addSongwriter (const zarn::Participant& participant)
{
    // The array owns the row. It starts unmarked, whatever name was marked before.
    addAndMakeVisible (rows.add (new SongwriterReviewComponent (participant)));
    resized();
}

void SplitSheetReviewComponent::setControllingWriter (const juce::String& name)
{
    // Compares the plain name, not the shown one with its suffix. The row's getName hides the one
    // of juce::Component. Rows that do not match are unmarked in the same pass.
    for (auto* row : rows)
        row->setControlling (row->getName() == name);
}

void SplitSheetReviewComponent::clearSongwriters()
{
    rows.clear();
    resized();
}

int SplitSheetReviewComponent::getContentHeight()
{
    // Three rows need 55 x 3 + 105 = 270: the last one ends at 245, leaving 25 below it.
    return rows.isEmpty() ? 100 : (rowHeight + rowGap) * rows.size() + 105;
}

void SplitSheetReviewComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
    g.setColour (outlineColour);
    g.drawRect (getLocalBounds(), 1);

    const auto width = juce::jmax (0, getWidth() - 2 * sideMargin);
    g.setColour (inkColour);
    g.setFont (zarn::Fonts::getMontserratSemiBold().withHeight (20.0f));
    g.drawText ("Review split information", sideMargin, 25, width, 25, juce::Justification::centredLeft, true);
    g.setFont (zarn::Fonts::getMontserratItalic().withHeight (18.0f));
    g.drawText ("Only songwriters with email addresses and publisher split information entered will be shown.",
                sideMargin, 50, width, 25, juce::Justification::centredLeft, true);
}

void SplitSheetReviewComponent::resized()
{
    auto y = rowsTop;

    for (auto* row : rows)
    {
        // Rows start 55 apart, at 85, 140, 195, and are not cut to the component's height, so the
        // owner must grant what getContentHeight asks.
        row->setBounds (sideMargin, y, juce::jmax (0, getWidth() - 2 * sideMargin), rowHeight);
        y += rowHeight + rowGap;
    }
}
