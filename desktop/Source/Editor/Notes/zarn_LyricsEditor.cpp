/*
 * Lays out and draws a page with fixed writing guidelines on top and the editable lyrics below, on
 * the shared card background. The guideline rows and the note are painted text, while the link is
 * a child component, so paint() and resized() each work out the same vertical positions from
 * rowHeight and rowGap and must change together. The guidelines table supplies the row texts and,
 * by index, the icons built in the constructor.
 */
#include "zarn_LyricsEditor.h"

#include "zarn_NotesPageLayout.h"

namespace
{
constexpr int contentTop = 100;
constexpr int boxGap = 10;
constexpr int linkWidth = 220;
// Starts 10 pixels right of the link, 220 + 10, because the note and the link share one line.
constexpr int noteX = 230;
constexpr int noteHeight = 40;
constexpr int titleHeight = 40;
constexpr int iconWidth = 40;
constexpr int iconInset = 7;
constexpr int columnGap = 15;
constexpr float rowFontHeight = 18.0f;
constexpr float minimumScale = 0.7f;

struct Guideline
{
    const char* title;
    const char* description;
    const char* icon;
};

// Square pictograms of about 23 x 23 units in the accent colour.
const Guideline guidelines[] = {
    { "Enter lyrics as sung.", "Listen to the full recording and enter lyrics exactly as recorded.",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 23 23"><circle cx="11.5" cy="11.5" r="10.5" fill="none" stroke="#8500D1" stroke-width="2"/><path d="M9 6v8.5a2.5 2.5 0 1 1-2-2.45V6h6v2H9z" fill="#8500D1"/></svg>)" },
    { "Type repeated lines.", "Type out every line. Do not use expressions like \"repeat x4\".",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 23 23"><rect x="1" y="1" width="21" height="21" rx="3" fill="none" stroke="#8500D1" stroke-width="2"/><path d="M5 7h13M5 11.5h13M5 16h13" stroke="#8500D1" stroke-width="2"/></svg>)" },
    { "Use empty line to separate sections.", "Do not label sections as chorus or verse. Separate sections with an empty line.",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 23 23"><rect x="1" y="1" width="21" height="21" rx="3" fill="none" stroke="#8500D1" stroke-width="2"/><path d="M5 6h13M5 9.5h13M5 15h13M5 18.5h13" stroke="#8500D1" stroke-width="2"/></svg>)" },
};
} // namespace

const char* const LyricsEditor::InstructionsComponent::guidelinesAddress =
    "https://help.apple.com/itc/musicstyleguide/en.lproj/static.html#itccfbeba319";

LyricsEditor::InstructionsComponent::InstructionsComponent()
    : guidelineLink ("Review Apple lyrics guidelines.", juce::URL (guidelinesAddress))
{
    guidelineLink.setFont (zarn::Fonts::getRobotoBold().withHeight (rowFontHeight), false, juce::Justification::centred);
    guidelineLink.setColour (juce::HyperlinkButton::textColourId, zarn::Palette::linkBlue);
    addAndMakeVisible (guidelineLink);

    // One entry is added per guideline even if an image fails to parse and the pointer is null, so
    // that icons[i] keeps matching guidelines[i]. The array owns the drawables.
    for (const auto& row : guidelines)
        icons.add (juce::Drawable::createFromImageData (row.icon, std::strlen (row.icon)).release());
}

LyricsEditor::InstructionsComponent::~InstructionsComponent() = default;

void LyricsEditor::InstructionsComponent::resized()
{
    // Follows the heights paint() uses up: title 40 and gap 5, three rows of 40 + 5, then a gap of
    // 5, which is 185. Of the preferred height, 5 * 40 + 5 * 5 = 225, this leaves 40, and the link
    // takes the upper 20.
    const auto linkY = 5 * rowGap + 4 * rowHeight;
    guidelineLink.setBounds (0, linkY, juce::jmin (getWidth(), linkWidth), juce::jmax (0, juce::jmin (getHeight() - linkY, rowHeight / 2)));
}

void LyricsEditor::InstructionsComponent::paint (juce::Graphics& g)
{
    auto area = getLocalBounds();
    g.setColour (zarn::Palette::darkText);
    g.setFont (zarn::Fonts::getRobotoBold().withHeight (20.0f));
    g.drawFittedText ("Edit Song Lyrics", area.removeFromTop (juce::jmin (area.getHeight(), titleHeight)),
                      juce::Justification::topLeft, 1, minimumScale);
    area.removeFromTop (juce::jmin (area.getHeight(), rowGap));

    // The list moves the top of area down past its rows and leaves the regular font set; the note
    // below depends on both.
    drawInstructionList (g, area);

    area.removeFromTop (juce::jmin (area.getHeight(), rowGap));
    g.drawFittedText ("Use asterisks for censored content, omit spoken word unless it is part of the songwriting, "
                      "and put background vocals in parenthesis.",
                      noteX, area.getY(), juce::jmax (0, getWidth() - noteX), juce::jmin (area.getHeight(), noteHeight),
                      juce::Justification::topLeft, 2, minimumScale);
}

void LyricsEditor::InstructionsComponent::drawInstructionList (juce::Graphics& g, juce::Rectangle<int>& area)
{
    const auto boldFont = zarn::Fonts::getRobotoBold().withHeight (rowFontHeight);
    const auto regularFont = zarn::Fonts::getRobotoRegular().withHeight (rowFontHeight);

    for (int i = 0; i < (int) std::size (guidelines); ++i)
    {
        // A full band of 40 gives content of 40 - 2 * 7 = 26 pixels, starting 7 down. Once the
        // area has run out, both have zero height instead of a negative one.
        const auto band = area.removeFromTop (juce::jmin (area.getHeight(), rowHeight));
        auto content = band.withTrimmedTop (juce::jmin (band.getHeight(), iconInset))
                           .withHeight (juce::jmax (0, band.getHeight() - 2 * iconInset));

        const auto iconArea = content.removeFromLeft (juce::jmin (content.getWidth(), iconWidth));

        if (auto* icon = icons[i])
            icon->drawWithin (g, iconArea.toFloat(), juce::RectanglePlacement::xLeft | juce::RectanglePlacement::yTop, 1.0f);

        content.removeFromLeft (juce::jmin (content.getWidth(), columnGap));

        g.setFont (boldFont);
        // The title takes its measured width, rounded up so that it isn't squeezed, and the
        // description starts 15 pixels after it, so descriptions don't line up across rows.
        const auto titleWidth = (int) std::ceil (boldFont.getStringWidthFloat (guidelines[i].title));
        g.drawFittedText (guidelines[i].title, content.removeFromLeft (juce::jmin (content.getWidth(), titleWidth)),
                          juce::Justification::topLeft, 1, minimumScale);
        content.removeFromLeft (juce::jmin (content.getWidth(), columnGap));

        g.setFont (regularFont);
        g.drawFittedText (guidelines[i].description, content, juce::Justification::topLeft, 2, minimumScale);

        area.removeFromTop (juce::jmin (area.getHeight(), rowGap));
    }
}

//==============================================================================
LyricsEditor::LyricsEditor (const zarn::Recording& recording)
    : zarn::ViewportChild ("Lyrics"),
      textEditor (recording)
{
    addAndMakeVisible (instructions);
    addAndMakeVisible (textEditor);
}

LyricsEditor::~LyricsEditor() = default;

void LyricsEditor::paint (juce::Graphics& g)
{
    NotesPageLayout::paintCard (g, *this);
}

void LyricsEditor::resized()
{
    using namespace NotesPageLayout;
    const auto x = contentInset;
    const auto width = juce::jmax (0, getWidth() - 2 * contentInset);
    // Space is handed out from the top and the text box gets the rest. On a page 800 high the band
    // is 600: instructions take 225, the gap 10 and the box 365, from y 335 to 700. At 400 high
    // the band is 200, so the instructions use all of it and the box gets no height.
    auto band = juce::jmax (0, getHeight() - 2 * contentTop);
    const auto instructionsHeight = juce::jmin (band, instructions.getPreferredHeight());
    instructions.setBounds (x, contentTop, width, instructionsHeight);
    band -= instructionsHeight;
    const auto gap = juce::jmin (band, boxGap);
    band -= gap;
    textEditor.setBounds (x, contentTop + instructionsHeight + gap, width, band);
}
