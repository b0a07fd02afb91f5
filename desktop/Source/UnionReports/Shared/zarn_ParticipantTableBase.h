#pragma once

#include "zarn_ParticipantHelpRow.h"
#include "zarn_ParticipantRowBase.h"

namespace zarn
{
/**
    The rows of a form's participant table, one per professional, and the help line shown while
    there is none. Each family adds its row type's construction, layout and paint.
*/
template <typename Row>
class ParticipantTableBase : public ViewportChild
{
public:
    ParticipantTableBase()
    {
        addChildComponent (helpRow);
        updateHelpVisibility();
        this->setOpaque (true);
    }

    ~ParticipantTableBase() override { rows.clear(); }

    /** Asked to remove the row's professional from the form (the section decides). */
    std::function<void (Row*)> onRemoveRequested;

    /** Deletes the row showing that professional tree (nothing when none does). */
    void removeRowForTree (const juce::ValueTree& tree)
    {
        for (int i = 0; i < rows.size(); ++i)
        {
            if (rows[i]->getProfessionalTree() == tree)
            {
                rows.remove (i);
                break;
            }
        }

        updateHelpVisibility();
        resized();
    }

    /** The check of every row (all of them, no early stop). */
    virtual bool highlightMissing (bool checkOnly)
    {
        bool missing = false;

        for (auto* row : rows)
            missing = row->highlightMissing (checkOnly) || missing;

        return missing;
    }

    void setHelpText (const juce::String& text) { helpRow.setText (text); }
    const ParticipantHelpRow& getHelpRow() const noexcept { return helpRow; }

    /** The help line shows exactly while there are no rows. */
    void updateHelpVisibility() { helpRow.setVisible (rows.isEmpty()); }

    int getNumRows() const noexcept { return rows.size(); }
    Row* getRow (int index) const noexcept { return rows[index]; }

protected:
    /** Takes the new row, shows it and wires its height and removal callbacks. */
    Row* appendRow (std::unique_ptr<Row> newRow)
    {
        auto* row = rows.add (newRow.release());
        addAndMakeVisible (row);

        row->onHeightChanged = [this] { resized(); };
        row->onRemove = [this, row] {
            if (onRemoveRequested != nullptr)
                onRemoveRequested (row);
        };

        updateHelpVisibility();
        resized();
        return row;
    }

    juce::OwnedArray<Row> rows;
    ParticipantHelpRow helpRow;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParticipantTableBase)
};
} // namespace zarn
