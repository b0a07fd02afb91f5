#pragma once

#include "Profiles/zarn_LocalProfileManager.h"
#include "zarn_NewParticipantWizard.h"
#include "zarn_ParticipantDragContainer.h"
#include "zarn_ParticipantListManager.h"

/**
    The "Participants" page: one ParticipantEditor per PARTICIPANT of the shown document, the
    search field, the add-participant wizard below the last participant, and the links of the
    studios and publishers that an expanded editor creates.

    The document tree is the only truth: the page adds, removes and moves its editors when the
    list's children change, and the header, the search field and the page talk only through the
    EDITOR_RIN tree's filter and search properties.
*/
class ParticipantEditorContainer : public ParticipantDragContainer, public ExpandedParticipantEditor::Listener, private juce::ValueTree::Listener, private EditorRin::LoadListener, private juce::AsyncUpdater, private juce::Timer
{
public:
    /** The bar above the page: "Add Participant", "Import Participants", "Expand All",
        "Collapse All" and the box that filters and sorts the list. */
    class HeaderComponent : public juce::Component, private juce::ValueTree::Listener
    {
    public:
        /** Draws the box with a plain outline and a chevron. */
        class Theme : public zarn::LightTheme
        {
        public:
            void drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                               int buttonW, int buttonH, juce::ComboBox& box) override;
        };

        HeaderComponent (ParticipantEditorContainer& page, ParticipantListManager& listManager, EditorRin& editorRin);
        ~HeaderComponent() override;

        zarn::SvgWithLabel& getAddButton() noexcept { return *addButton; }
        zarn::SvgWithLabel& getImportButton() noexcept { return *importButton; }
        zarn::SvgWithLabel& getExpandAllButton() noexcept { return *expandAllButton; }
        zarn::SvgWithLabel& getCollapseAllButton() noexcept { return *collapseAllButton; }
        zarn::ResettableComboBox& getFilterBox() noexcept { return filterBox->component; }

        /** One row when the buttons and the filter box fit side by side (the buttons narrowing
            to their captions first); else two: "Add Participant" and "Import Participants" above,
            the filter box, "Expand All" and "Collapse All" below. */
        int getHeightForWidth (int width);

        void paint (juce::Graphics& g) override;
        void resized() override;
        void visibilityChanged() override;

    private:
        struct Layout
        {
            juce::Rectangle<int> buttons[4], filter, divider;
            int height = 0;
        };

        Layout layOut (int width, int height);
        void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
        void writeFilter();
        void updateImportButton();

        ParticipantEditorContainer& page;
        ParticipantListManager& listManager;
        EditorRin& editorRin;
        Theme theme;
        std::unique_ptr<zarn::SvgWithLabel> addButton, importButton, expandAllButton, collapseAllButton;
        std::unique_ptr<zarn::GlowingComboBox<zarn::ResettableComboBox>> filterBox;
        juce::Rectangle<int> divider;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HeaderComponent)
    };

    /** Built once with the editor's other pages; prompts ask and tell for the page. */
    ParticipantEditorContainer (EditorSessionState& state, zarn::LocalProfileManager& profiles, zarn::Prompts& prompts);
    ~ParticipantEditorContainer() override;

    /** "Add Participant": the Main Artist alert when the recording has none, else a new wizard
        below the participants. */
    void showNewParticipantWizard();
    void closeWizard();
    NewParticipantWizard* getWizard() const noexcept { return wizard.get(); }

    /** Appends an editor for the participant tree. */
    ParticipantEditor& addParticipantEditor (const juce::ValueTree& participantTree, bool collapsed);

    /** Sorts the editors by name (the tree keeps its order); 0 puts them back into list order. */
    void setSortDirection (int direction);

    void relayout() override;

    ParticipantListManager& getListManager() noexcept { return listManager; }
    zarn::GlowingSearchField& getSearchField() noexcept { return *searchField; }

    /** Beside the search field while the search or the role filter hides participants: how
        many of how many, so that a filtered list is not taken for an empty one. */
    const juce::Label& getFilterNotice() const noexcept { return filterNotice; }
    zarn::Prompts& getPrompts() noexcept { return prompts; }

    void publisherCreated (zarn::Participant publisher, zarn::Participant participant, zarn::PublisherRef askingReference) override;
    void studioCreated (zarn::Participant studio, zarn::Role role) override;

    int getContentHeight() override;
    void resized() override;
    void paint (juce::Graphics& g) override;
    void mouseEnter (const juce::MouseEvent& event) override;
    void parentHierarchyChanged() override;

private:
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;
    void valueTreeChildOrderChanged (juce::ValueTree& parent, int oldIndex, int newIndex) override;
    void rinLoaded() override;
    void handleAsyncUpdate() override;
    void timerCallback() override;

    /** Display order: the list's order, or the names' order while a sort is shown. */
    void arrangeEditors();
    void updateDragHandles();
    void renumberUnlessLoading();
    void applySearch (const juce::String& term);
    void layOutFilterNotice (juce::Rectangle<int> beside, juce::Rectangle<int> below);
    /** The part of the page its viewport shows (all of it outside one). */
    juce::Rectangle<int> getVisibleArea() const;
    void buildRowsWithin (juce::Rectangle<int> area);

    zarn::Rin shownRin;
    zarn::Prompts& prompts;
    ParticipantListManager listManager;
    zarn::LocalProfileManager& localProfiles;
    std::unique_ptr<zarn::GlowingSearchField> searchField;
    zarn::Label filterNotice;
    std::unique_ptr<NewParticipantWizard> wizard;
    // A wizard or editor may be inside one of its own calls (a "Delete" or "Cancel") when it
    // goes: deleted once that returned, and with the page at the latest.
    zarn::RetiredComponents retired;
    bool prebuildPending = false;
    std::deque<juce::Component::SafePointer<ParticipantEditor>> prebuildQueue;
    double lastPrebuildEnd = 0;
    int sortDirection = 0;
    // While a document loads, its editors come and go one by one: they are laid out once at the end.
    bool layoutAfterLoading = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParticipantEditorContainer)
};
