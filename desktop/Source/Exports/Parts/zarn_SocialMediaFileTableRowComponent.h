#pragma once

#include "Uploads/zarn_EntryButton.h"
#include "zarn_RecordingFileTable.h"

/** A recording of the social-media page: its cover thumbnail (a placeholder without one), its
    file name and "Add Image", "Remove Image" and "Remove" beside it, or on a line of their own
    under it when the name would not read whole beside them. */
class SocialMediaFileTableRowComponent final : public RecordingFileRow
{
public:
    SocialMediaFileTableRowComponent (const juce::String& path, bool shaded);

    /** The image scaled to 48 x 48, centred and never enlarged; a null image shows the placeholder. */
    void setThumbnail (const juce::Image& image);

    bool hasThumbnail() const noexcept { return thumbnail.getImage().isValid(); }

    std::function<void()> onAddImage, onRemoveImage, onRemove;

    EntryButton addImageButton, removeImageButton, removeButton;

    int getHeightFor (int width) override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    /** True when the name reads whole beside the buttons at the width. */
    bool fitsOneLine (int width) const;

    std::unique_ptr<juce::Drawable> placeholder;
    juce::ImageComponent thumbnail;
};
