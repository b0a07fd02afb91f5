#pragma once

#include "zarn_SendTableRow.h"

/**
    A captioned list of rows under a separator line: the caption in the top 25 pixels, then
    one 50-pixel row under the other, full width.
*/
class SendProjectsTable : public zarn::ViewportChild
{
public:
    static constexpr int captionHeight = 25;
    static constexpr int rowHeight = 50;

    SendProjectsTable (const juce::String& caption, float separatorThickness, bool keepsCaptionWhenEmpty);
    ~SendProjectsTable() override;

    /** Makes the rows anew from the documents. */
    virtual void rebuild (const juce::Array<zarn::Rin>& rins) = 0;

    int getNumRows() const noexcept { return (int) rows.size(); }
    SendTableRow& getRow (int index) { return *rows[(size_t) index]; }

    /** The caption and the rows; with no rows, the caption alone or nothing. */
    int getContentHeight() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

protected:
    void clearRows();
    void addRow (std::unique_ptr<SendTableRow> row);

private:
    juce::String caption;
    float separatorThickness;
    bool keepsCaptionWhenEmpty;
    std::vector<std::unique_ptr<SendTableRow>> rows;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SendProjectsTable)
};
