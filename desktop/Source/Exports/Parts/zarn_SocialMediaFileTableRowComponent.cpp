#include "zarn_SocialMediaFileTableRowComponent.h"

#include "Uploads/zarn_UploadIcons.h"

namespace
{
constexpr int thumbnailSide = 48;
constexpr int labelGap = 20;
constexpr int buttonArea = 425;
constexpr int buttonWidth = 135;
constexpr int buttonGap = 10;
constexpr int buttonTop = 10;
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

    const auto run = [] (std::function<void()>& callback) { return [&callback] { if (callback != nullptr) callback(); }; };
    addImageButton.button.onClick = run (onAddImage);
    removeImageButton.button.onClick = run (onRemoveImage);
    removeButton.button.onClick = run (onRemove);
}

void SocialMediaFileTableRowComponent::setThumbnail (const juce::Image& image)
{
    thumbnail.setImage (image.isValid() ? image.rescaled (thumbnailSide, thumbnailSide, juce::Graphics::mediumResamplingQuality)
                                        : juce::Image());
    resized();
    repaint();
}

void SocialMediaFileTableRowComponent::paint (juce::Graphics& g)
{
    RecordingFileRow::paint (g);

    if (! hasThumbnail() && placeholder != nullptr)
        placeholder->drawWithin (g, thumbnail.getBounds().reduced (6).toFloat(), juce::RectanglePlacement::centred, 1.0f);
}

void SocialMediaFileTableRowComponent::resized()
{
    auto area = getLocalBounds().reduced (1);
    thumbnail.setBounds (area.removeFromLeft (area.getHeight()));

    auto buttons = area.removeFromRight (juce::jmin (buttonArea, juce::jmax (0, area.getWidth() - labelGap)));
    const auto height = juce::jmax (0, area.getHeight() - 18);

    for (auto* button : { &removeButton, &removeImageButton, &addImageButton })
    {
        button->setBounds (buttons.removeFromRight (juce::jmin (buttonWidth, buttons.getWidth())).withY (buttonTop).withHeight (height));
        buttons.removeFromRight (juce::jmin (buttonGap, buttons.getWidth()));
    }

    const auto labelX = thumbnail.getRight() + labelGap;
    nameLabel.setBounds (labelX, buttonTop, juce::jmax (0, area.getRight() - labelX - 10), height);
}
