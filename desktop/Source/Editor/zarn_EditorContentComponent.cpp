/*
 * Keeps five pages alive and puts one at a time into the viewport. A change of selected_tab
 * arrives through the tree listener and leads to showPage, which also picks the header bar;
 * resized then splits the area between header and viewport and sizes the page. The state is held
 * by reference and must outlive this component.
 */
#include "zarn_EditorContentComponent.h"

// The equipment page and its header receive the EQUIPMENT_LIST node once, here. Loading a document
// therefore has to refill that node, as EditorRin::loadRin does, rather than replace it.
EditorContentComponent::EditorContentComponent (EditorSessionState& s, zarn::LocalProfileManager& profiles, zarn::Prompts& prompts)
    : state (s),
      savedProfiles (profiles),
      recordingEditor (s),
      participantEditor (s, profiles, prompts),
      participantsHeader (participantEditor, participantEditor.getListManager(), s.editorRin),
      equipmentEditor (s.editorRin.rin.tree.getChildWithName (zarn::IDs::EQUIPMENT_LIST)),
      equipmentHeader (s.editorRin.rin.tree.getChildWithName (zarn::IDs::EQUIPMENT_LIST)),
      lyricsEditor (s.editorRin.rin.recording),
      notesEditor (s.editorRin.rin.recording)
{
    addAndMakeVisible (viewport);
    addChildComponent (participantsHeader);
    addChildComponent (equipmentHeader);

    state.stateTree.addListener (this);
    showPage (state.selectedTab.get());
}

EditorContentComponent::~EditorContentComponent()
{
    state.stateTree.removeListener (this);
    // The viewport is declared before the pages and so destroyed after them; it has to let go of
    // the page first.
    viewport.setViewedComponent (nullptr, false);
}

// Out-of-range numbers are clamped here, 0 to page 1 and 9 to page 5, whereas showPage ignores
// them.
zarn::ViewportChild& EditorContentComponent::getPage (int page) const
{
    zarn::ViewportChild* pages[] = { const_cast<RecordingEditor*> (&recordingEditor),
                                     const_cast<ParticipantEditorContainer*> (&participantEditor),
                                     const_cast<EquipmentEditorContainer*> (&equipmentEditor),
                                     const_cast<LyricsEditor*> (&lyricsEditor),
                                     const_cast<NotesEditor*> (&notesEditor) };
    return *pages[juce::jlimit (1, 5, page) - 1];
}

void EditorContentComponent::showPage (int page)
{
    if (page < 1 || page > 5)
        return;

    currentPage = &getPage (page);
    viewport.setViewedComponent (currentPage, false);
    participantsHeader.setVisible (page == 2);
    equipmentHeader.setVisible (page == 3);

    // The first call gives the page its width, the page then lays itself out even if its size did
    // not change, and the last call applies the content height that results.
    resized();
    currentPage->resized();
    resized();
}

void EditorContentComponent::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    if (tree == state.stateTree && property == EditorIDs::selected_tab)
        showPage (tree.getProperty (property));
}

int EditorContentComponent::getContentHeight()
{
    return currentPage != nullptr ? currentPage->getContentHeight() : getHeight();
}

void EditorContentComponent::resized()
{
    auto area = getLocalBounds();

    if (participantsHeader.isVisible())
        participantsHeader.setBounds (area.removeFromTop (juce::jmin (area.getHeight(), participantsHeader.getHeightForWidth (area.getWidth()))));

    if (equipmentHeader.isVisible())
        equipmentHeader.setBounds (area.removeFromTop (juce::jmin (area.getHeight(), headerHeight)));

    viewport.setBounds (area);

    if (currentPage == nullptr)
        return;

    const auto visibleHeight = viewport.getMaximumVisibleHeight();
    const auto height = juce::jmax (currentPage->getContentHeight(), visibleHeight);
    // The new recording panel fits a narrower page: it is laid out at the width shown, not cut.
    const auto narrowest = currentPage == &recordingEditor && recordingEditor.getNewRecordingWizard() != nullptr
        ? RecordingEditor::narrowestWizardPageWidth
        : minimumPageWidth;
    // Below the minimum the page keeps its width: with 700 visible it starts from 850, and the
    // viewport scrolls sideways.
    auto width = juce::jmax (viewport.getMaximumVisibleWidth(), narrowest);

    if (height > visibleHeight)
        width -= viewport.getScrollBarThickness();

    // Keeping the current x and y preserves the scroll position.
    currentPage->setBounds (currentPage->getX(), currentPage->getY(), width, height);
}
