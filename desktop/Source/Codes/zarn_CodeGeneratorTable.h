#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** The selected files: a recording icon, the file name, its missing details, GRid and ISRC
    statuses; a status that blocks generation is painted red. Narrower than its texts, the
    cells wrap (see WrappedColumns). */
class CodeGeneratorTable final : public zarn::TableComponent, private zarn::TableComponent::CellProvider
{
public:
    CodeGeneratorTable();

    /** Whether a cell's text is painted red. */
    static bool isWarningCell (int columnId, const juce::String& text);

    void paintCell (juce::Graphics&, int rowNumber, int columnId, int width, int height, bool rowIsSelected) override;
    void resized() override;

    static constexpr int iconColumnWidth = 50;

    /** The least width the table reads whole at, its cells wrapped. */
    int getNarrowestWidth();

    /** True when the columns are narrower than their texts on one line and the cells wrap. */
    bool wrapsCells() const noexcept { return wrapping; }

private:
    juce::Component* getCellComponent (int, int, bool, juce::Component*) override { return nullptr; }
    const juce::Drawable* getCellIcon (int row, int columnId, bool selected) override;

    std::unique_ptr<juce::Drawable> icon;
    bool wrapping = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CodeGeneratorTable)
};
