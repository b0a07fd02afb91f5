#pragma once

#include <zarn_widgets/zarn_widgets.h>

namespace zarn
{
/** What both forms' "Participants" sections draw and say. */
struct ParticipantSectionLook
{
    static void paint (juce::Graphics& g, juce::Rectangle<int> bounds);

    static const juce::String filesLoadedHelp, noFilesHelp;
    static const juce::String cannotDeleteTitle, cannotDeleteMessage;
};

/**
    A form's "Participants" section: its table follows the children of the form's
    PROFESSIONAL_LIST, one row per professional. Removing a row removes its professional from the
    form once the click has returned; the last professional is never removed (an alert says why).

    Table is a ParticipantTableBase with addRowForTree (juce::ValueTree).
*/
template <typename Table>
class ParticipantSection : public ViewportChild, private juce::ValueTree::Listener
{
public:
    /** tableTop: where the table starts below the section's text (100 or 125 pixels). */
    ParticipantSection (Prompts& promptsToUse, juce::ValueTree professionalListTree, juce::ValueTree rinFileListTree,
                        int tableTopToUse)
        : prompts (promptsToUse),
          professionalList (std::move (professionalListTree)),
          tableTop (tableTopToUse)
    {
        addAndMakeVisible (table);
        table.onRemoveRequested = [this] (auto* row) { requestRemoval (row->getProfessionalTree()); };
        updateHelpText (rinFileListTree.getNumChildren() > 0);

        for (const auto& child : professionalList)
            table.addRowForTree (child);

        professionalList.addListener (this);
        setOpaque (true);
    }

    ~ParticipantSection() override { professionalList.removeListener (this); }

    void updateHelpText (bool filesLoaded)
    {
        table.setHelpText (filesLoaded ? ParticipantSectionLook::filesLoadedHelp : ParticipantSectionLook::noFilesHelp);
    }

    bool highlightMissing (bool checkOnly) { return table.highlightMissing (checkOnly); }

    int getContentHeight() override { return table.getContentHeight() + tableTop + 50; }

    void paint (juce::Graphics& g) override { ParticipantSectionLook::paint (g, getLocalBounds()); }

    void resized() override
    {
        table.setBounds (75, tableTop, juce::jmax (0, getWidth() - 150), juce::jmax (0, getHeight() - tableTop - 50));
    }

    Table& getTable() noexcept { return table; }

private:
    void requestRemoval (const juce::ValueTree& professional)
    {
        if (! mayRemoveOne())
            return;

        juce::MessageManager::callAsync ([safe = juce::Component::SafePointer<ParticipantSection> (this), professional] {
            // Checked again: two clicks may both have been taken before either ran.
            if (safe != nullptr && safe->mayRemoveOne())
                safe->professionalList.removeChild (professional, nullptr);
        });
    }

    bool mayRemoveOne()
    {
        if (professionalList.getNumChildren() > 1)
            return true;

        prompts.tell (AlertWindow (ParticipantSectionLook::cannotDeleteTitle, ParticipantSectionLook::cannotDeleteMessage));
        return false;
    }

    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override
    {
        if (parent == professionalList)
            table.addRowForTree (child);
    }

    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int) override
    {
        if (parent == professionalList)
            table.removeRowForTree (child);
    }

    Prompts& prompts;
    juce::ValueTree professionalList;
    const int tableTop;
    Table table;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParticipantSection)
};
} // namespace zarn
