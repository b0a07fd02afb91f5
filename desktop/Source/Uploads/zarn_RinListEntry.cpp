/*
 * Shows one row of a file or release list and manages the images attached to it. A chooser hands
 * paths to addImage, which shows a placeholder at once and queues a job on the row's reader; the
 * job's digest and thumbnail come back through the message thread. The images and thumbnails
 * arrays run in parallel, so they are always added to and removed from together. Each such change
 * calls resized, which decides what is visible as well as where it goes.
 */
#include "zarn_RinListEntry.h"

#include <juce_cryptography/juce_cryptography.h>

#include "zarn_UploadCommands.h"
#include "zarn_UploadIcons.h"
#include "../Application/zarn_CommandIds.h"
#include "Navigation/zarn_PictureDecoder.h"

#include <cstring>

namespace
{
// Draws the icon onto a transparent 512 by 384 image; if the SVG can't be parsed, the image stays
// blank but valid.
juce::Image renderPlaceholder()
{
    const auto svg = UploadIcons::imageIcon();
    juce::Image image (juce::Image::ARGB, 512, 384, true);

    if (auto drawable = juce::Drawable::createFromImageData (svg.toRawUTF8(), svg.getNumBytesAsUTF8()))
    {
        juce::Graphics g (image);
        drawable->draw (g, 1.0f);
    }

    return image;
}

// Shrinks the longer side to maxThumbnailSide and keeps the proportions: 1024 x 768 becomes 256 x
// 192. Invalid or small enough pictures come back as they are.
juce::Image thumbnailOf (const juce::Image& picture)
{
    const auto side = RinListEntry::maxThumbnailSide;

    if (! picture.isValid() || (picture.getWidth() <= side && picture.getHeight() <= side))
        return picture;

    const auto scale = (float) side / (float) juce::jmax (picture.getWidth(), picture.getHeight());
    // The minimum of 1 keeps very thin pictures valid: 4000 x 3 would otherwise round to a height
    // of 0.
    return picture.rescaled (juce::jmax (1, juce::roundToInt ((float) picture.getWidth() * scale)),
                             juce::jmax (1, juce::roundToInt ((float) picture.getHeight() * scale)),
                             juce::Graphics::mediumResamplingQuality);
}

} // namespace

RinListEntry::RinListEntry (juce::ApplicationCommandManager& manager, zarn::Prompts& promptsToUse, bool fileRow,
                            bool shadedRow, bool severalImages, const juce::String& iconSvg)
    : commandManager (manager),
      prompts (promptsToUse),
      iconButton (iconSvg, iconSvg, iconSvg),
      placeholderImage (renderPlaceholder()),
      isRinFile (fileRow),
      shaded (shadedRow),
      multipleImages (severalImages),
      attachButton (severalImages ? "Attach Images" : "Attach Image", shadedRow,
                    severalImages ? UploadIcons::imagesPlus() : UploadIcons::imagePlus()),
      removeImageButton ("Remove Image", shadedRow, UploadIcons::imageMinus()),
      removeRinButton ("Remove RIN", shadedRow, UploadIcons::trashDark()),
      linerNotesButton ("Add Liner Notes", shadedRow, UploadIcons::editDark())
{
    setLookAndFeel (&theme);
    nameLabel.setColour (juce::Label::backgroundColourId, juce::Colours::transparentWhite);

    addAndMakeVisible (iconButton);
    addAndMakeVisible (nameLabel);
    addAndMakeVisible (attachButton);
    attachButton.button.addListener (this);
    addAndMakeVisible (removeImageButton);
    removeImageButton.button.onClick = [this] { removeLastImage(); };
    // Only one of these two buttons becomes a child; resized still gives bounds to the one that
    // belongs to the row's kind.
    addAndMakeVisible (isRinFile ? removeRinButton : linerNotesButton);
    addChildComponent (moreImages);
}

RinListEntry::~RinListEntry()
{
    attachButton.button.removeListener (this);
    // The theme is a member, so the row must let go of it before it is destroyed.
    setLookAndFeel (nullptr);
}

//==============================================================================
void RinListEntry::buttonClicked (juce::Button* button)
{
    if (button != &attachButton.button)
        return;

    // The chooser answers later, and the row may have been deleted by then; the safe pointer turns
    // null in that case.
    juce::Component::SafePointer<RinListEntry> self (this);

    chooseImages ([self] {
        if (self != nullptr && self->getParentComponent() != nullptr
            && self->getParentComponent()->getParentComponent() != nullptr)
            postUploadCommand (*self, self->commandManager, CommandIds::promptForAttribution);
    });
}

void RinListEntry::chooseImages (std::function<void()> whenDone)
{
    const zarn::Prompts::FileRequest request { "Select Image", {}, "*.png;*.jpg;*.jpeg" };
    juce::Component::SafePointer<RinListEntry> self (this);

    auto attach = [self] (const juce::Array<juce::File>& files) {
        if (self == nullptr)
            return;

        for (const auto& file : files)
            self->pendingImages.add (file.getFullPathName());

        for (const auto& file : files)
            self->addImage (file.getFullPathName());
    };

    if (multipleImages)
    {
        prompts.chooseFilesToOpen (request, [attach, whenDone] (const juce::Array<juce::File>& files) {
            attach (files);

            // This runs after a cancelled choice too, and even if the row is gone, so the callback
            // has to check for itself what it touches.
            if (whenDone != nullptr)
                whenDone();
        });
    }
    else
    {
        prompts.chooseFileToOpen (request, [attach, whenDone] (const juce::File& file) {
            // A cancelled single choice arrives as an empty File and must be filtered out here; a
            // cancelled multiple choice is just an empty list.
            if (file != juce::File())
                attach ({ file });

            if (whenDone != nullptr)
                whenDone();
        });
    }
}

void RinListEntry::addImage (const juce::String& path)
{
    if (! multipleImages)
    {
        images.clear();
        thumbnails.clear();
    }

    // The digest and the thumbnail follow from the reader; until then the placeholder stands.
    images.add ({ path, {} });

    auto* thumbnail = thumbnails.add (new juce::ImageComponent());
    thumbnail->setImage (placeholderImage, juce::RectanglePlacement::centred);
    addAndMakeVisible (thumbnail);
    resized();
    // The counter goes up here and down in the callback below, both on the message thread, so it
    // needs no lock.
    ++pendingReads;

    // Read, digested and shrunk on the row's reader, never on the message thread.
    imageReader.addJob ([self = juce::Component::SafePointer<RinListEntry> (this), path, thumbnail = juce::Component::SafePointer<juce::ImageComponent> (thumbnail)] {
        const juce::File file (path);
        const auto decoded = zarn::RegularFile::isRegular (file) ? PictureDecoder::decodeFile (file) : juce::Image();
        auto digest = digestOf (file, decoded);
        auto picture = thumbnailOf (decoded);

        // Components and the images array belong to the message thread, so the reader only passes
        // its results over.
        juce::MessageManager::callAsync ([self, path, thumbnail, digest, picture] {
            if (self == nullptr)
                return;

            --self->pendingReads;

            // The image is found by path, not by index, since others may have been added or
            // removed while it was read. One removed meanwhile matches nothing.
            for (auto& image : self->images)
                if (image.path == path && image.digest.isEmpty())
                    image.digest = digest;

            // A file that did not decode keeps its placeholder, though it still has a digest.
            if (thumbnail != nullptr && picture.isValid())
                thumbnail->setImage (picture, juce::RectanglePlacement::centred);
        });
    });
}

void RinListEntry::removeLastImage()
{
    if (thumbnails.isEmpty())
        return;

    // Removing the thumbnail deletes the component, which also takes it out of the row.
    thumbnails.removeLast();
    images.removeLast();
    resized();
}

juce::String RinListEntry::imageDigest (const juce::String& path)
{
    const juce::File file (path);

    if (! zarn::RegularFile::isRegular (file))
        return juce::String::repeatedString ("0", 32);

    return digestOf (file, PictureDecoder::decodeFile (file));
}

juce::String RinListEntry::digestOf (const juce::File& file, const juce::Image& picture)
{
    if (! zarn::RegularFile::isRegular (file))
        return juce::String::repeatedString ("0", 32);

    if (picture.isValid())
    {
        const juce::Image::BitmapData pixels (picture, juce::Image::BitmapData::readOnly);
        const auto rowBytes = (size_t) (pixels.width * pixels.pixelStride);

        // Sized once: growing the block row by row copied it again for every row.
        juce::MemoryBlock data (rowBytes * (size_t) pixels.height);

        for (int y = 0; y < pixels.height; ++y)
            std::memcpy (juce::addBytesToPointer (data.getData(), rowBytes * (size_t) y), pixels.getLinePointer (y), rowBytes);

        return juce::MD5 (data).toHexString();
    }

    // A file that is no readable picture is digested from its raw bytes instead.
    juce::FileInputStream in (file);

    if (! in.openedOk())
        return juce::String::repeatedString ("0", 32);

    return juce::MD5 (in).toHexString();
}

//==============================================================================
void RinListEntry::paint (juce::Graphics& g)
{
    if (shaded)
        g.fillAll (zarn::Palette::shadedRow);
}

void RinListEntry::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto n = thumbnails.size();

    // The 425 pixels hold three buttons of 135 and two gaps of 10. In a row 1000 wide and 50 high
    // with three images, the middle is 565, the strip 180, and the name starts at 190.
    const auto buttonArea = juce::jmax (0, juce::jmin (w - 10, buttonAreaWidth));
    const auto middle = juce::jmax (0, w - 10 - buttonArea);
    const auto strip = juce::jmin (middle, juce::jmax (50, (h + 10) * n));

    iconButton.setVisible (n == 0);

    if (n == 0)
    {
        iconButton.setBounds (10, 0, juce::jmin (strip, h), h);
        moreImages.setVisible (false);
    }
    else
    {
        auto x = 10;
        const auto stripEnd = 10 + strip;

        for (int i = 0; i < n; ++i)
        {
            auto* thumbnail = thumbnails[i];
            thumbnail->setVisible (i < maxThumbnails);

            if (i >= maxThumbnails)
                continue;

            // Thumbnails are square until the strip runs out; then one is cut narrower and later
            // ones get width 0.
            const auto width = juce::jmax (0, juce::jmin (stripEnd - x, h));
            thumbnail->setBounds (x, 0, width, h);
            x += width + 10;
        }

        moreImages.setVisible (n > maxThumbnails);

        if (n > maxThumbnails)
        {
            // Nine images show seven thumbnails and a count of 2.
            moreImages.setCount (n - maxThumbnails);
            moreImages.setBounds (x, 0, h, h);
        }
    }

    // Buttons from the right, each 135 wide (less when there is no room), 10 apart.
    juce::Array<juce::Component*> fromRight;

    if (isRinFile)
        fromRight.addArray ({ &removeRinButton, &removeImageButton, &attachButton });
    else
        fromRight.addArray ({ &removeImageButton, &attachButton, &linerNotesButton });

    auto right = w;
    const auto left = w - buttonArea;

    for (auto* button : fromRight)
    {
        // In a row 300 wide the area starts at 10: two buttons get 135 each and the third gets 0.
        const auto width = juce::jmax (0, juce::jmin (buttonWidth, right - left));
        button->setBounds (right - width, 0, width, h);
        right = juce::jmax (left, right - width - buttonGap);
    }

    nameLabel.setBounds (10 + strip, 0, juce::jmax (0, middle - strip), h);
}
