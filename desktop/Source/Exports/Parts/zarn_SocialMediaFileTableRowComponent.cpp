/*
 * Lays out a recording's row with a thumbnail, the file name and three buttons, on one line or
 * two. fitsOneLine makes that choice for both getHeightFor and resized(), so the height the table
 * reserves and the places of the buttons agree. Clicks are passed on to callbacks that the row's
 * owner sets, and the row itself neither loads a picture nor removes anything.
 */
#include "zarn_SocialMediaFileTableRowComponent.h"

#include "Uploads/zarn_UploadIcons.h"

namespace
{
constexpr int thumbnailSide = 48;
constexpr int labelGap = 20;
// Three buttons of 135 px and two gaps of 10 make 425, so this changes with them.
constexpr int buttonArea = 425;
constexpr int buttonWidth = 135;
constexpr int buttonGap = 10;
constexpr int buttonTop = 10;
constexpr int nameEnd = 10;
} // namespace

SocialMediaFileTableRowComponent::SocialMediaFileTableRowComponent (const juce::String& rinPath, bool isShaded)
    : RecordingFileRow (rinPath, isShaded),
      addImageButton ("Add Image", isShaded, UploadIcons::imagePlus()),
      removeImageButton ("Remove Image", isShaded, UploadIcons::imageMinus()),
      removeButton ("Remove", isShaded, UploadIcons::trashDark()),
      placeholder (zarn::createDrawableFromSvg (UploadIcons::imageIcon()))
{
    addAndMakeVisible (thumbnail);
    thumbnail.setImagePlacement (juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize);

    for (auto* button : { &addImageButton, &removeImageButton, &removeButton })
        addAndMakeVisible (*button);

    // Each button keeps a reference to the callback and not a copy, since the callbacks are
    // normally set after construction; one still unset at the click is skipped.
    const auto run = [] (std::function<void()>& callback) { return [&callback] { if (callback != nullptr) callback(); }; };
    addImageButton.button.onClick = run (onAddImage);
    removeImageButton.button.onClick = run (onRemoveImage);
    removeButton.button.onClick = run (onRemove);
}

void SocialMediaFileTableRowComponent::setThumbnail (const juce::Image& image)
{
    // An invalid image is replaced by an empty one, so passing it takes the picture away.
    thumbnail.setImage (image.isValid() ? image.rescaled (thumbnailSide, thumbnailSide, juce::Graphics::mediumResamplingQuality)
                                        : juce::Image());
    resized();
    repaint();
}

void SocialMediaFileTableRowComponent::paint (juce::Graphics& g)
{
    RecordingFileRow::paint (g);

    // Drawn by the row itself within the thumbnail's bounds, after the base has painted the
    // background; 6 px off each side of 48 leave 36.
    if (! hasThumbnail() && placeholder != nullptr)
        placeholder->drawWithin (g, thumbnail.getBounds().reduced (6).toFloat(), juce::RectanglePlacement::centred, 1.0f);
}

bool SocialMediaFileTableRowComponent::fitsOneLine (int width) const
{
    // Asks the look and feel for the font the label is drawn with; the const_cast is needed
    // because getLabelFont takes a non-const label.
    const auto font = nameLabel.getLookAndFeel().getLabelFont (const_cast<juce::Label&> (nameLabel));
    const auto nameWidth = (int) std::ceil (font.getStringWidthFloat (nameLabel.getText()))
        + nameLabel.getBorderSize().getLeftAndRight() + 1;
    // At width 600 the name has 598 - 48 - 20 - 10 - 425 = 95 px, its label's borders included.
    // The sum mirrors resized(), so both must change together.
    return (width - 2) - (lineHeight - 2) - labelGap - nameEnd - buttonArea >= nameWidth;
}

int SocialMediaFileTableRowComponent::getHeightFor (int width)
{
    return fitsOneLine (width) ? lineHeight : 2 * lineHeight;
}

void SocialMediaFileTableRowComponent::resized()
{
    // The first line holds the thumbnail and the name, and the buttons when the name reads
    // whole beside them; else they take a line of their own, at the right.
    const auto oneLine = fitsOneLine (getWidth());
    auto firstLine = getLocalBounds().reduced (1).withHeight (juce::jmax (0, juce::jmin (getHeight(), lineHeight) - 2));
    thumbnail.setBounds (firstLine.removeFromLeft (firstLine.getHeight()));

    const auto height = juce::jmax (0, lineHeight - 2 - 18);
    // Buttons 30 px high start at 10 on one line, or at 60 on the second.
    const auto buttonsTop = (oneLine ? 0 : lineHeight) + buttonTop;
    // On one line this shortens firstLine, which ends the name before the buttons; on two lines
    // firstLine keeps its full width for the name.
    auto buttons = oneLine ? firstLine.removeFromRight (juce::jmin (buttonArea, juce::jmax (0, firstLine.getWidth() - labelGap)))
                           : getLocalBounds().reduced (1, 0).removeFromRight (juce::jmin (buttonArea, juce::jmax (0, getWidth() - 2)));

    // Placed from the right, so they read Add Image, Remove Image, Remove. When room runs out Add
    // Image shrinks first: 300 px leave it 300 - 290 = 10.
    for (auto* button : { &removeButton, &removeImageButton, &addImageButton })
    {
        button->setBounds (buttons.removeFromRight (juce::jmin (buttonWidth, buttons.getWidth())).withY (buttonsTop).withHeight (height));
        buttons.removeFromRight (juce::jmin (buttonGap, buttons.getWidth()));
    }

    const auto labelX = thumbnail.getRight() + labelGap;
    nameLabel.setBounds (labelX, buttonTop, juce::jmax (0, firstLine.getRight() - labelX - nameEnd), height);
}
