#pragma once

#include "Api/zarn_ReportType.h"
#include "Uploads/zarn_UploadTheme.h"

#include <zarn_widgets/zarn_widgets.h>

/** One row of a recording table: the RIN file's path, its name and the shading of every other
    row. Subclasses add their picture and buttons. */
class RecordingFileRow : public juce::Component
{
public:
    RecordingFileRow (const juce::String& path, bool shaded);
    ~RecordingFileRow() override;

    const juce::String& getPath() const noexcept { return path; }
    bool isShaded() const noexcept { return shaded; }
    juce::Label& getNameLabel() noexcept { return nameLabel; }

    /** The row's height at the width: one line of 50 px here. */
    virtual int getHeightFor (int width);

    void paint (juce::Graphics&) override;

    static constexpr int lineHeight = 50;

protected:
    const juce::String path;
    const bool shaded;
    UploadTheme theme;
    juce::Label nameLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RecordingFileRow)
};

/** "Selected Recording" over the rows, each as high as it needs at the table's width (50 px
    a line), under a 2 px rule. */
class RecordingFileTable final : public zarn::ViewportChild
{
public:
    explicit RecordingFileTable (float headingHeight);

    /** Appends the row and shows it; it is shaded when the table held an even number before. */
    void addRow (std::unique_ptr<RecordingFileRow> row);

    /** Takes the row out and deletes it; false when it is not in the table. */
    bool removeRow (RecordingFileRow* row);

    /** Takes the row out and hands it over (nullptr when it is not in the table). */
    std::unique_ptr<RecordingFileRow> releaseRow (RecordingFileRow* row);

    void clearRows();

    /** True while the row is in the table. */
    bool contains (const RecordingFileRow* row) const { return rows.contains (row); }

    /** Whether a new row would be shaded. */
    bool nextRowShaded() const noexcept { return rows.size() % 2 == 0; }

    int getNumRows() const noexcept { return rows.size(); }
    RecordingFileRow* getRow (int index) const noexcept { return rows[index]; }

    /** The rows' heights at the table's width + 40. */
    int getContentHeight() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    static constexpr int rowHeight = 50;

private:
    const float headingHeight;
    juce::OwnedArray<RecordingFileRow> rows;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RecordingFileTable)
};

/**
    The recording panel of the social-media and split-sheet pages: the kind's icon and title,
    "SELECT RECORDING" and the table of the chosen recording.
*/
class RecordingSelectionComponent final : public zarn::ViewportChild
{
public:
    /** titleRightInset: where the kind's title block ends, from the right edge. */
    RecordingSelectionComponent (const juce::String& name, const ReportType& type, float tableHeadingHeight, int titleRightInset);

    /** Run by "SELECT RECORDING". */
    std::function<void()> onSelectRecording;

    /** Takes the icon from the kind again (when it is shown in its viewport). */
    void updateIcon();

    RecordingFileTable& getTable() noexcept { return table; }
    zarn::PrimaryActionButton& getSelectButton() noexcept { return selectButton; }
    const juce::Drawable* getIcon() const noexcept { return icon.get(); }

    /** The table's content at the width it will have + 120. */
    int getContentHeight() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    const ReportType type;
    const int titleRightInset;
    zarn::PrimaryActionButton selectButton { "SELECT RECORDING" };
    std::unique_ptr<juce::Drawable> icon;
    RecordingFileTable table;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RecordingSelectionComponent)
};

/** Lays out the page, the container of its viewport and the window after rows changed. */
void layOutAround (juce::Component& page);

/** The text after the last path separator. */
juce::String fileNameOf (const juce::String& path);
