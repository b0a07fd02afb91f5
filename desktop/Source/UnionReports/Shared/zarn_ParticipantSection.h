#pragma once

#include "zarn_OwnFontLabel.h"

namespace zarn
{
/** What both forms' "Participants" sections draw and say. */
struct ParticipantSectionLook
{
    static void paint (juce::Graphics& g, juce::Rectangle<int> bounds);

    /** The text above the table, which wraps over as many lines as the width needs. */
    static juce::Font getIntroFont();
    static const juce::String intro;
    static constexpr int introTop = 60;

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
    /** tableTop: where the table starts below the section's text (100 or 125 pixels) when the
        text's lines leave room for it. */
    ParticipantSection (Prompts& promptsToUse, juce::ValueTree professionalListTree, juce::ValueTree rinFileListTree,
                        int tableTopToUse)
        : prompts (promptsToUse),
          professionalList (std::move (professionalListTree)),
          tableTop (tableTopToUse)
    {
        addAndMakeVisible (intro);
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

    int getContentHeight() override { return table.getContentHeight() + getTableTop() + 50; }

    void paint (juce::Graphics& g) override { ParticipantSectionLook::paint (g, getLocalBounds()); }

    void resized() override
    {
        const auto width = juce::jmax (0, getWidth() - 150);
        intro.setBounds (75, ParticipantSectionLook::introTop, width, intro.getHeightFor (width));
        const auto top = getTableTop();
        table.setBounds (75, top, width, juce::jmax (0, getHeight() - top - 50));
    }

    Table& getTable() noexcept { return table; }

private:
    /** Below the text's last line, never above the designed top. */
    int getTableTop() const
    {
        return juce::jmax (tableTop, ParticipantSectionLook::introTop + intro.getHeightFor (juce::jmax (0, getWidth() - 150)) + 10);
    }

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
    OwnFontLabel intro { ParticipantSectionLook::intro, ParticipantSectionLook::getIntroFont(), zarn::Palette::darkField,
                         juce::Justification::topLeft };
    Table table;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParticipantSection)
};
} // namespace zarn
