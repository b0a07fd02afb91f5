/*
 * Pairs each chosen recording with a cover picture and enables the generate button once every
 * recording has one. The items and the table's rows run in parallel, the same index meaning the
 * same recording, so whatever adds or removes one must do the same to the other. Covers are
 * decoded by a job on coverReader and handed back to the message thread, where alone items and
 * rows are changed. A request number kept on each row decides whether a finished cover is still
 * wanted.
 */
#include "zarn_SocialMediaImageGenerator.h"

#include "zarn_ExportPageLayout.h"
#include "Exports/Files/zarn_ReportFolders.h"
#include "Navigation/zarn_PictureDecoder.h"

namespace
{
const juce::Colour background (zarn::Palette::lightGrey);
// The count is kept as a property of the row component, so it moves and disappears with the row
// and needs no index.
const juce::Identifier coverRequestId ("coverRequest");
} // namespace

SocialMediaImageGenerator::SocialMediaImageGenerator (const ReportType& type, const juce::Array<juce::File>& files,
                                                      zarn::Prompts& promptsToUse)
    : zarn::ViewportChild ("Social Media Image"),
      prompts (promptsToUse),
      imageFolder (ReportFolders::defaultFolder()),
      selection ("Select Recording", type, 16.0f, 58),
      folderSelector (imageFolder, promptsToUse)
{
    addAndMakeVisible (selection);
    addAndMakeVisible (folderSelector);
    addAndMakeVisible (generateButton);

    selection.onSelectRecording = [this] { chooseRinFiles(); };
    generateButton.onClick = [this] {
        if (onGenerate != nullptr)
            onGenerate();
    };

    updateGenerateButton();

    // Recordings passed in take the same path as chosen ones, so they get rows and items alike.
    if (! files.isEmpty())
    {
        juce::StringArray paths;

        for (const auto& file : files)
            paths.add (file.getFullPathName());

        setRecordings (paths);
    }
}

SocialMediaImageGenerator::~SocialMediaImageGenerator() = default;

void SocialMediaImageGenerator::chooseRinFiles()
{
    // The page may be gone by the time the user answers, hence the safe pointer. An empty file
    // leaves the present recordings alone; a chosen one replaces the whole list.
    prompts.chooseFileToOpen ({ "Select RIN File(s)", {}, "*.rin" },
                              [safe = juce::Component::SafePointer<SocialMediaImageGenerator> (this)] (const juce::File& chosen) {
                                  if (safe == nullptr)
                                      return;

                                  if (chosen == juce::File())
                                      safe->updateGenerateButton();
                                  else
                                      safe->setRecordings (juce::StringArray (chosen.getFullPathName()));
                              });
}

void SocialMediaImageGenerator::setRecordings (const juce::StringArray& paths)
{
    // The rows of an earlier choice go with their items.
    selection.getTable().clearRows();
    items.clearQuick();

    for (const auto& path : paths)
    {
        // Item and row are appended in the same step, which keeps their indices equal.
        items.add ({ path, {}, {} });
        addRecordingRow (path);
    }

    layOutAround (*this);
    updateGenerateButton();
}

void SocialMediaImageGenerator::addRecordingRow (const juce::String& path)
{
    auto& table = selection.getTable();
    auto row = std::make_unique<SocialMediaFileTableRowComponent> (path, table.nextRowShaded());
    // Taken before the row is moved into the table. The callbacks find their row through it and do
    // nothing once the row has been deleted.
    juce::Component::SafePointer<SocialMediaFileTableRowComponent> weak (row.get());

    row->onAddImage = [this, weak] { if (weak != nullptr) addImage (*weak); };
    row->onRemoveImage = [this, weak] { if (weak != nullptr) removeImage (*weak); };
    row->onRemove = [this, weak] { if (weak != nullptr) removeRecording (*weak); };

    table.addRow (std::move (row));
    layOutAround (*this);
}

int SocialMediaImageGenerator::indexOf (const SocialMediaFileTableRowComponent& row) const
{
    auto& table = const_cast<RecordingSelectionComponent&> (selection).getTable();

    // Searched anew each time because removals shift the rows: with three rows, removing the first
    // turns index 1 into 0.
    for (int i = 0; i < table.getNumRows(); ++i)
        if (table.getRow (i) == &row)
            return i;

    return -1;
}

SocialMediaFileTableRowComponent* SocialMediaImageGenerator::getRow (int index) const
{
    return dynamic_cast<SocialMediaFileTableRowComponent*> (const_cast<RecordingSelectionComponent&> (selection).getTable().getRow (index));
}

void SocialMediaImageGenerator::addImage (SocialMediaFileTableRowComponent& row)
{
    prompts.chooseFileToOpen ({ "Select Image", {}, "*.png;*.jpg;*.jpeg" },
                              [safe = juce::Component::SafePointer<SocialMediaImageGenerator> (this),
                               weakRow = juce::Component::SafePointer<SocialMediaFileTableRowComponent> (&row)] (const juce::File& chosen) {
                                  if (safe == nullptr)
                                      return;

                                  // The row may have been removed while the chooser was open, so
                                  // it is checked separately from the page.
                                  if (chosen != juce::File() && weakRow != nullptr)
                                      safe->setCoverImage (*weakRow, chosen);

                                  // The cover follows once it is decoded.

                                  safe->updateGenerateButton();
                              });
}

void SocialMediaImageGenerator::setCoverImage (SocialMediaFileTableRowComponent& row, const juce::File& imageFile)
{
    // Only the row's last request counts: a later choice or a removal drops what is in hand.
    const int request = (int) row.getProperties()[coverRequestId] + 1;
    // An unset property reads as 0, so the first request is 1. A second choice makes it 2, and the
    // result still carrying 1 is then ignored.
    row.getProperties().set (coverRequestId, request);
    ++pendingCovers;

    // The job only carries the two pointers along; they are looked into after the hop to the
    // message thread, where components may be used.
    coverReader.addJob ([safe = juce::Component::SafePointer<SocialMediaImageGenerator> (this),
                         weakRow = juce::Component::SafePointer<SocialMediaFileTableRowComponent> (&row), imageFile, request] {
        const auto image = PictureDecoder::decodeFile (imageFile);
        // A picture that cannot be decoded becomes an invalid image and still goes back, so that
        // the pending count comes down.
        const auto cover = image.isValid() ? prepareCoverImage (image) : juce::Image();

        juce::MessageManager::callAsync ([safe, weakRow, imageFile, request, cover] {
            if (safe == nullptr)
                return;

            // Counted down before any test on the result, so a failed, outdated or orphaned cover
            // is counted off too.
            --safe->pendingCovers;
            const auto index = weakRow != nullptr ? safe->indexOf (*weakRow) : -1;

            // All three must hold: the picture decoded, the row still in the table, and no later
            // choice or removal on it. Otherwise the item keeps the cover it had.
            if (cover.isValid() && index >= 0 && (int) weakRow->getProperties()[coverRequestId] == request)
            {
                auto& item = safe->items.getReference (index);
                item.coverImagePath = imageFile.getFullPathName();
                item.coverImage = cover;
                weakRow->setThumbnail (cover);
            }

            safe->updateGenerateButton();
        });
    });
}

juce::Image SocialMediaImageGenerator::prepareCoverImage (const juce::Image& image)
{
    const auto width = image.getWidth();
    const auto height = image.getHeight();
    // Crops the longer side equally at both ends: 1000 by 600 gives d = 200 and the area (200, 0,
    // 600, 600). An odd difference leaves the crop one pixel off square, which the rescaling evens
    // out.
    const auto d = (juce::jmax (width, height) - juce::jmin (width, height)) / 2;
    const auto square = width <= height ? juce::Rectangle<int> (0, d, width, height - 2 * d)
                                        : juce::Rectangle<int> (d, 0, width - 2 * d, height);

    return image.getClippedImage (square).rescaled (coverSide, coverSide, juce::Graphics::highResamplingQuality);
}

void SocialMediaImageGenerator::removeImage (SocialMediaFileTableRowComponent& row)
{
    // Raising the number makes a cover still being decoded outdated, so it cannot reappear after
    // the removal.
    row.getProperties().set (coverRequestId, (int) row.getProperties()[coverRequestId] + 1);

    if (const auto index = indexOf (row); index >= 0)
    {
        auto& item = items.getReference (index);
        item.coverImagePath = {};
        item.coverImage = {};
    }

    row.setThumbnail ({});
    updateGenerateButton();
}

void SocialMediaImageGenerator::removeRecording (SocialMediaFileTableRowComponent& row)
{
    const auto index = indexOf (row);

    if (index < 0)
        return;

    items.remove (index);
    // This runs inside the row's own onRemove callback, so the row is handed over for later
    // deletion instead of being destroyed under its caller. The index was found beforehand, while
    // items and rows still matched.
    zarn::RetiredComponents::retireUntilNextMessage (selection.getTable().releaseRow (&row));
    updateGenerateButton();
    layOutAround (*this);
}

void SocialMediaImageGenerator::updateGenerateButton()
{
    auto ready = ! items.isEmpty();

    // A cover path is set only along with a decoded picture, so a first cover still in hand keeps
    // the button disabled. Two recordings with one cover are not ready, and neither is an empty
    // list.
    for (const auto& item : items)
        ready = ready && item.rinPath.isNotEmpty() && item.coverImagePath.isNotEmpty();

    generateButton.setEnabled (ready);
}

SocialMediaImageItem SocialMediaImageGenerator::getFirstItem() const
{
    return items.isEmpty() ? SocialMediaImageItem() : items.getFirst();
}

int SocialMediaImageGenerator::getContentHeight()
{
    // Uses the same selection height as resized, so the reported height fits the layout.
    return getFilePageHeight (getWidth(), selection.getContentHeight(), folderSelector);
}

void SocialMediaImageGenerator::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void SocialMediaImageGenerator::resized()
{
    layOutFilePage (getLocalBounds(), selection, selection.getContentHeight(), folderSelector, generateButton);
}
