#pragma once

#include "Uploads/zarn_EntryButton.h"
#include "zarn_RecordingFileTable.h"

/** The split-sheet page's recording: a file icon, its name and "Remove". */
class SplitSheetFileTableRowComponent final : public RecordingFileRow
{
public:
    SplitSheetFileTableRowComponent (const juce::String& path, bool shaded);

    std::function<void()> onRemove;
    EntryButton removeButton;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    std::unique_ptr<juce::Drawable> icon;
};
