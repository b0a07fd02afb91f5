#pragma once

#include "zarn_AdditionalImagesComponent.h"
#include "zarn_EntryButton.h"
#include "zarn_UploadRecords.h"
#include "zarn_UploadTheme.h"
#include "Navigation/zarn_PictureReaderThread.h"

/**
    One row of the upload's file selection: a chosen RIN file (one image) or a release named in
    those files (any number of images, the first its cover). It shows its icon or the
    thumbnails of its images, its name and its buttons, and remembers the images attached since
    the page last settled their credits.

    After each image chooser closes the row posts the "Prompt For Attribution" command, once it
    stands in a placed page.
*/
class RinListEntry : public juce::Component, public juce::Button::Listener
{
public:
    RinListEntry (juce::ApplicationCommandManager& commandManager, zarn::Prompts& prompts, bool isRinFile,
                  bool shaded, bool multipleImages, const juce::String& iconSvg);
    ~RinListEntry() override;

    /** Asks for images (one for a file row, several for a release row) and attaches them,
        adding them to the pending images; then calls whenDone. Cancelling attaches nothing. */
    void chooseImages (std::function<void()> whenDone = {});

    /** Attaches the image; a file row first drops the one it held. The file is read, digested
        and shrunk to its thumbnail off the message thread; the placeholder shows until then. */
    void addImage (const juce::String& path);

    /** True while attached images are still being read. */
    bool isReadingImages() const noexcept { return pendingReads > 0; }

    /** Drops the last image attached, if any; pending images stay. */
    void removeLastImage();

    /** The MD5 digest of an image as 32 lower-case hexadecimal digits: over the decoded pixels
        when the file decodes as an image, else over its bytes; 32 zeros when it can't be read
        or is no regular file. Reads the file: call it off the message thread. */
    static juce::String imageDigest (const juce::String& path);

    int getNumImages() const noexcept { return thumbnails.size(); }
    bool isFileRow() const noexcept { return isRinFile; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;

    //==============================================================================
    juce::ApplicationCommandManager& commandManager;
    zarn::Prompts& prompts;
    juce::OwnedArray<juce::ImageComponent> thumbnails;
    juce::Array<AttachedImage> images;
    juce::StringArray pendingImages;
    zarn::SvgButton iconButton;
    juce::Image placeholderImage;
    AdditionalImagesComponent moreImages;
    juce::Label nameLabel;
    const bool isRinFile, shaded, multipleImages;
    EntryButton attachButton, removeImageButton, removeRinButton, linerNotesButton;
    UploadTheme theme;

    static constexpr int maxThumbnails = 7;
    static constexpr int maxThumbnailSide = 256;
    static constexpr int buttonWidth = 135;
    static constexpr int buttonGap = 10;
    static constexpr int buttonAreaWidth = 425;

private:
    /** The digest of the file whose picture (invalid when it does not decode) is given. */
    static juce::String digestOf (const juce::File& file, const juce::Image& picture);

    int pendingReads = 0;
    PictureReaderThread imageReader;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RinListEntry)
};
