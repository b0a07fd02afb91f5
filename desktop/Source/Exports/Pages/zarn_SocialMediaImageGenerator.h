#pragma once

#include "Exports/Model/zarn_ReportRecords.h"
#include "Exports/Parts/zarn_RecordingFileTable.h"
#include "Exports/Parts/zarn_ReportDownloadFolderSelector.h"
#include "Exports/Parts/zarn_SocialMediaFileTableRowComponent.h"
#include "Navigation/zarn_PictureReaderThread.h"

/**
    The social-media image page: one recording and its cover image, the folder the image is
    saved to, and GENERATE (enabled while every listed recording has a cover). The wizard sends
    the first item into the page's folder.

    Every row has exactly one item behind it, at the same index: choosing a recording replaces
    both lists, and removing a row removes its item.
*/
class SocialMediaImageGenerator final : public zarn::ViewportChild
{
public:
    SocialMediaImageGenerator (const ReportType& type, const juce::Array<juce::File>& files, zarn::Prompts& prompts);
    ~SocialMediaImageGenerator() override;

    std::function<void()> onGenerate;

    /** "SELECT RECORDING": one RIN file; a cancel changes nothing. */
    void chooseRinFiles();

    /** One item and one row per path, replacing the ones shown. */
    void setRecordings (const juce::StringArray& paths);

    void addImage (SocialMediaFileTableRowComponent& row);
    void removeImage (SocialMediaFileTableRowComponent& row);
    void removeRecording (SocialMediaFileTableRowComponent& row);

    /** Decodes the image file on the page's reader thread (see PictureDecoder), then sets the
        row's item's cover and updates GENERATE. Nothing changes when it is no picture, when the
        row has gone, or when the row's picture was chosen again or removed meanwhile. */
    void setCoverImage (SocialMediaFileTableRowComponent& row, const juce::File& imageFile);

    /** True while chosen covers are still being decoded. */
    bool isReadingCovers() const noexcept { return pendingCovers > 0; }

    void updateGenerateButton();

    /** The centred square of the image, scaled to 413 x 413. */
    static juce::Image prepareCoverImage (const juce::Image& image);

    /** The first item; an empty one when there is none. */
    SocialMediaImageItem getFirstItem() const;

    const juce::Array<SocialMediaImageItem>& getItems() const noexcept { return items; }
    const juce::File& getImageFolder() const noexcept { return imageFolder; }
    RecordingSelectionComponent& getSelection() noexcept { return selection; }
    ReportDownloadFolderSelector& getFolderSelector() noexcept { return folderSelector; }
    zarn::PrimaryActionButton& getGenerateButton() noexcept { return generateButton; }
    SocialMediaFileTableRowComponent* getRow (int index) const;

    /** rows x 50 + 460. */
    int getContentHeight() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    static constexpr int coverSide = 413;

private:
    void addRecordingRow (const juce::String& path);
    int indexOf (const SocialMediaFileTableRowComponent& row) const;

    zarn::Prompts& prompts;
    juce::File imageFolder;
    RecordingSelectionComponent selection;
    ReportDownloadFolderSelector folderSelector;
    zarn::PrimaryActionButton generateButton { "GENERATE" };
    juce::Array<SocialMediaImageItem> items;
    int pendingCovers = 0;
    PictureReaderThread coverReader;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SocialMediaImageGenerator)
};
