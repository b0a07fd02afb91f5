/*
 * Builds and lays out a column of participant editors that mirrors the children of the document's
 * participant list. Tree callbacks drive the changes: a child added, removed or moved creates,
 * retires or rearranges editors, and relayout() then brings the parent, the viewport's container
 * and the page up to date. The search and the role filter travel through tree properties, whose
 * listener hides or sorts editors while the list keeps its order. During a load the layout is put
 * off until rinLoaded(). Separately, a delayed timer pass builds the expanded views ahead of use,
 * one per call.
 */
#include "zarn_ParticipantEditorContainer.h"

#include "Editor/Participants/Model/zarn_ParticipantReferenceLinks.h"
#include "Editor/zarn_EditorIdentifiers.h"

namespace
{
// The height resized() takes away before the first editor: two pageTop insets, the search field
// and one pageMargin, 2 * 25 + 41 + 50 = 141. A change to one of these has to be made here too, or
// the page no longer fits its rows.
constexpr int emptyPageHeight = 141;
constexpr int pageMargin = 50;
constexpr int pageTop = 25;
constexpr int searchHeight = 41;
constexpr int searchWidth = 400;
constexpr int noticeGap = 20;
constexpr int noticeWidthBeside = 260; // narrower, it goes below the search field
constexpr int noticeHeightBelow = 20;
constexpr int prebuildDelayMs = 1000;
// The idle time from one build's end to the next build, in which the queue runs empty.
constexpr int prebuildGap = 5;

juce::String filterText (const juce::String& text)
{
    return text == "View All" ? juce::String() : text;
}
} // namespace

ParticipantEditorContainer::ParticipantEditorContainer (EditorSessionState& state, zarn::LocalProfileManager& profiles,
                                                        zarn::Prompts& pagePrompts)
    : ParticipantDragContainer (state),
      shownRin (state.editorRin.rin),
      prompts (pagePrompts),
      listManager (*this, state, editors, pagePrompts),
      localProfiles (profiles),
      searchField (std::make_unique<zarn::GlowingSearchField>())
{
    addAndMakeVisible (*searchField);
    filterNotice.setFont (zarn::Fonts::getMontserratRegular().withHeight (15.0f));
    filterNotice.setColour (juce::Label::textColourId, zarn::Palette::darkText);
    filterNotice.setColour (juce::Label::backgroundColourId, zarn::Palette::lightGrey);
    filterNotice.setJustificationType (juce::Justification::centredLeft);
    filterNotice.setMinimumHorizontalScale (1.0f); // a narrow notice takes two lines, never squeezed letters
    filterNotice.setBorderSize ({});
    filterNotice.setInterceptsMouseClicks (false, false);
    // Added hidden; layOutFilterNotice() shows it once an editor is hidden.
    addChildComponent (filterNotice);
    // Writes the tree property and nothing else: valueTreePropertyChanged() picks the change up
    // and runs applySearch(), so a term set elsewhere takes the same path.
    searchField->onSearchTextChanged = [this] {
        editorState.editorRin.participantSearchTerm = searchField->component.getText();
    };

    editorState.editorRin.tree.addListener (this);
    editorState.editorRin.addLoadListener (this);

    // The listener reports later changes only, so participants already in the list get their
    // editors here.
    for (const auto& participant : participantListTree())
        addParticipantEditor (participant, true);
}

ParticipantEditorContainer::~ParticipantEditorContainer()
{
    // Listeners, the pending message and the timer go first, so that no callback runs on a page
    // whose wizard and editors are being taken apart.
    editorState.editorRin.tree.removeListener (this);
    editorState.editorRin.removeLoadListener (this);
    cancelPendingUpdate();
    stopTimer();
    retired.deleteAll();
    wizard.reset();
    searchField.reset();

    // The array is inherited, so by itself it would be destroyed after this class's own members.
    // Emptying it here deletes the editors while those members still exist.
    while (! editors.isEmpty())
        editors.removeLast();
}

ParticipantEditor& ParticipantEditorContainer::addParticipantEditor (const juce::ValueTree& participantTree, bool collapsed)
{
    auto* editor = editors.add (new ParticipantEditor (participantTree, nullptr, &roleReferenceItems, &localProfiles, collapsed, prompts));
    addAndMakeVisible (editor);
    // Dragging needs the whole list on show in its own order, so a search, a role filter or a sort
    // choice (kept in the same property as the filter) turns the handle off.
    editor->setDragHandleEnabled (editorState.editorRin.participantRoleFilter.get().isEmpty()
                                  && editorState.editorRin.participantSearchTerm.get().isEmpty());

    // The weak pointer turns null once the editor is deleted, so a late callback does nothing.
    const juce::Component::SafePointer<ParticipantEditor> safeEditor (editor);
    editor->onDelete = [this, safeEditor] {
        if (safeEditor != nullptr)
            listManager.deleteParticipant (*safeEditor);
    };
    editor->onAddToAllLoadedRins = [this, safeEditor] {
        if (safeEditor != nullptr)
            listManager.addToAllLoadedRins (safeEditor->getParticipantTree());
    };
    editor->onLoadFromUrl = [this] (ParticipantEditor& e) { listManager.showUrlPopover (e); };
    // The handles depend on all editors being collapsed, so a change in one editor updates the
    // whole list.
    editor->onExpandedStateChanged = [this] {
        updateDragHandles();
        resized();
        relayout();
    };
    editor->onHeightChanged = [this] { relayout(); };

    // One timer for a whole burst of additions; it and the posted messages hold weak references.
    if (! prebuildPending)
    {
        // Editors added during the delay need no timer of their own, because handleAsyncUpdate()
        // reads the whole array when it is over. It also clears the flag, so a later addition
        // starts a new pass.
        prebuildPending = true;
        juce::Timer::callAfterDelay (prebuildDelayMs, [safeThis = juce::Component::SafePointer<ParticipantEditorContainer> (this)] {
            if (safeThis != nullptr)
                safeThis->triggerAsyncUpdate();
        });
    }

    return *editor;
}

void ParticipantEditorContainer::handleAsyncUpdate()
{
    // Editors that are already built are queued as well; timerCallback() drops them, along with
    // those deleted in the meantime.
    for (auto* editor : editors)
        prebuildQueue.emplace_back (editor);

    prebuildPending = false;
    startTimer (prebuildGap);
}

void ParticipantEditorContainer::timerCallback()
{
    // One expanded view per timer message, never a burst of posted messages: the message loop
    // delivers every queued message (and those posted meanwhile) in one go, and would hold
    // input back until all editors were built. The timer counts its period from the start of
    // the callback, not from the build's end, so a call that comes too soon waits out the rest
    // of the gap instead of a whole period.
    const auto sinceLastBuild = juce::Time::getMillisecondCounterHiRes() - lastPrebuildEnd;

    if (sinceLastBuild < prebuildGap)
    {
        // With 3.4 ms gone of the 5, the remaining 1.6 round up to a timer of 2 ms.
        startTimer (juce::jmax (1, (int) std::ceil (prebuildGap - sinceLastBuild)));
        return;
    }

    while (! prebuildQueue.empty())
    {
        // Copied before the pop, since a reference to the front element would dangle after it.
        const auto editor = prebuildQueue.front();
        prebuildQueue.pop_front();

        // Deleted and already built editors are skipped within the same call, so they cost no
        // timer period; the first one that needs building ends the call.
        if (editor != nullptr && ! editor->hasExpandedEditor())
        {
            editor->getCollapsedEditor().buildContent();
            editor->buildExpandedEditor();
            lastPrebuildEnd = juce::Time::getMillisecondCounterHiRes();
            startTimer (prebuildGap);
            return;
        }
    }

    stopTimer();
}

void ParticipantEditorContainer::updateDragHandles()
{
    const auto filtering = editorState.editorRin.participantRoleFilter.get().isNotEmpty()
        || editorState.editorRin.participantSearchTerm.get().isNotEmpty();
    bool allCollapsed = true;

    for (auto* editor : editors)
        allCollapsed = allCollapsed && editor->isCollapsed();

    for (auto* editor : editors)
        editor->setDragHandleEnabled (allCollapsed && ! filtering);
}

void ParticipantEditorContainer::setSortDirection (int direction)
{
    sortDirection = direction;
    arrangeEditors();
}

void ParticipantEditorContainer::arrangeEditors()
{
    struct Entry
    {
        ParticipantEditor* editor;
        juce::String name;
        int listIndex;
    };

    // The list positions are found in one pass over the list, so arranging stays linear there.
    const auto list = participantListTree();
    std::vector<Entry> entries;
    entries.reserve ((size_t) editors.size());

    for (auto* editor : editors)
        entries.push_back ({ editor, editor->getParticipantTree()[zarn::IDs::name].toString(), -1 });

    // next moves on only when its entry matches the child, so editors already in list order are
    // found at the first comparison. Others are searched for: with editors A, B, C and the list C,
    // A, B, the scan gives C index 0, then A and B match directly and get 1 and 2.
    for (int i = 0, next = 0; i < list.getNumChildren() && next < (int) entries.size(); ++i)
    {
        const auto child = list.getChild (i);

        if (entries[(size_t) next].editor->getParticipantTree() == child)
        {
            entries[(size_t) next++].listIndex = i;
            continue;
        }

        for (auto& entry : entries)
            if (entry.listIndex < 0 && entry.editor->getParticipantTree() == child)
                entry.listIndex = i;
    }

    // Equal names fall back to list order in both directions. With Bob at 0 and two Anns at 1 and
    // 2, A-Z gives Ann 1, Ann 2, Bob, and Z-A gives Bob, Ann 1, Ann 2.
    std::stable_sort (entries.begin(), entries.end(), [this] (const Entry& a, const Entry& b) {
        if (sortDirection != 0 && a.name != b.name)
            return sortDirection > 0 ? a.name < b.name : b.name < a.name;

        return a.listIndex < b.listIndex;
    });

    // The same pointers go back in a new order. Passing false keeps set() from deleting the editor
    // it replaces, which still has its own place among the entries.
    for (int i = 0; i < (int) entries.size(); ++i)
        editors.set (i, entries[(size_t) i].editor, false);
}

void ParticipantEditorContainer::showNewParticipantWizard()
{
    if (shownRin.recording.artist_name.get().isEmpty())
    {
        prompts.tell (zarn::AlertWindow ("Cannot add participant",
                                         "The Main Artist must be entered in the Recording Details tab before adding participants.", "OK"));
        return;
    }

    closeWizard();

    wizard = std::make_unique<NewParticipantWizard> (localProfiles);
    addAndMakeVisible (*wizard);

    // The callbacks belong to the wizard and use this pointer rather than the member, which is
    // null as soon as the wizard is closed.
    auto* w = wizard.get();
    w->onEmailTextChanged = [w] (const juce::String& text) {
        if (zarn::containsTimeCode (text))
        {
            w->getNextButton().setEnabled (true);
            // Takes the same way as a user's click, through onNext below.
            w->getNextButton().triggerClick();
        }
    };
    w->onNext = [this, w] {
        // The text has to be read before the field is cleared.
        const auto text = w->getEmailField().getText();
        w->getEmailField().clear();
        listManager.lookUpProfile (text, w->isInviteTicked());
    };
    w->onCancel = [this] { closeWizard(); };
    // The wizard is not closed here: valueTreeChildAdded() does that when the new participant
    // arrives in the list.
    w->onEnterManually = [this] { listManager.appendParticipant (zarn::Participant (true)); };
    w->onProfileChosen = [this] (const zarn::LocalProfile& profile) { listManager.appendParticipant (profile.getParticipantCopy()); };

    w->focusEmailField();
    // The page needs its new height, wizard included, before it can scroll to its end.
    relayout();
    scrollViewportTo (getHeight());
}

void ParticipantEditorContainer::closeWizard()
{
    // The move leaves the member null at once, so the layout stops counting the wizard and a
    // second call does nothing.
    if (wizard != nullptr)
        retired.retire (std::move (wizard));
}

void ParticipantEditorContainer::relayout()
{
    if (auto* parent = getParentComponent())
        parent->resized();

    if (auto* container = zarn::findViewportParent (this))
        container->resized();

    // Called directly because setting unchanged bounds triggers no resized(), while the rows may
    // still have to move.
    resized();
}

void ParticipantEditorContainer::publisherCreated (zarn::Participant publisher, zarn::Participant, zarn::PublisherRef askingReference)
{
    // The publisher joins the list first, which also creates its editor, and is linked to the
    // asking reference after that.
    listManager.appendParticipant (publisher);
    ParticipantReferenceLinks::linkPublisher (publisher, askingReference);
}

void ParticipantEditorContainer::studioCreated (zarn::Participant studio, zarn::Role role)
{
    listManager.appendParticipant (studio);
    ParticipantReferenceLinks::linkStudio (studio, role);
}

void ParticipantEditorContainer::applySearch (const juce::String& term)
{
    // The loop below can only hide editors. Applying the role filter again first gives those
    // hidden by the previous term a chance to return, for example when the user shortens the term.
    listManager.applyRoleFilter (listManager.getRoleFilter(), false);

    for (auto* editor : editors)
        if (editor->isVisible() && ! zarn::ValueTreeHelpers::containsTextRecursive (editor->getParticipantTree(), term))
            editor->setVisible (false);

    relayout();
}

void ParticipantEditorContainer::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    // The listener also hears about changes in the subtrees, such as a participant's own
    // properties.
    if (tree != editorState.editorRin.tree)
        return;

    if (property != EditorIDs::participant_role_filter && property != EditorIDs::participant_search_term)
        return;

    updateDragHandles();
    resized();

    if (property == EditorIDs::participant_role_filter)
    {
        const auto text = filterText (tree[property].toString());

        // The sort choices share the filter's property: "Sort A-Z" gives direction 1 and "Sort
        // Z-A" gives -1. The captions in the header's list must keep this prefix and ending.
        if (text.startsWith ("Sort"))
        {
            setSortDirection (text.endsWith ("A-Z") ? 1 : -1);
            relayout();
        }
        else
        {
            listManager.applyRoleFilter (text, true);
        }
    }
    else
    {
        applySearch (tree[property].toString());
    }
}

void ParticipantEditorContainer::renumberUnlessLoading()
{
    // A loaded document keeps its order indexes; the user's additions, moves and removals
    // number the list by position.
    if (! editorState.editorRin.isLoading())
        listManager.renumber();
}

void ParticipantEditorContainer::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    if (parent != participantListTree())
        return;

    // Settled before the wizard is closed below. A participant that arrives while the wizard is
    // open, and is not one of the added associations, opens expanded and takes the wizard's place.
    const auto wizardTakesIt = wizard != nullptr && ! listManager.isAddingAssociations();
    renumberUnlessLoading();
    addParticipantEditor (child, ! wizardTakesIt);

    if (wizardTakesIt)
        closeWizard();

    if (editorState.editorRin.isLoading())
    {
        layoutAfterLoading = true;
        return;
    }

    // Appended at the end of an unsorted list, the new editor is in place already.
    if (sortDirection != 0 || parent.indexOf (child) != parent.getNumChildren() - 1)
        arrangeEditors();

    relayout();
}

void ParticipantEditorContainer::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int)
{
    if (parent != participantListTree())
        return;

    renumberUnlessLoading();

    // Its views use the page's studio and publisher lists, so it must not outlive the page.
    if (auto* editor = findEditor (child))
        retired.retire (std::unique_ptr<juce::Component> (editors.removeAndReturn (editors.indexOf (editor))));

    // Taking one editor out leaves the others in order, so only the layout is due.
    if (editorState.editorRin.isLoading())
        layoutAfterLoading = true;
    else
        relayout();
}

void ParticipantEditorContainer::rinLoaded()
{
    // Reads and clears the flag in one step; a load that neither added nor removed participants
    // needs no layout.
    if (! std::exchange (layoutAfterLoading, false))
        return;

    arrangeEditors();
    relayout();
}

void ParticipantEditorContainer::valueTreeChildOrderChanged (juce::ValueTree& parent, int, int)
{
    if (parent != participantListTree())
        return;

    renumberUnlessLoading();
    // The tree has already moved the child, and the editors follow it. Under a sort, the list
    // position decides only between equal names.
    arrangeEditors();
    relayout();
}

int ParticipantEditorContainer::getContentHeight()
{
    // With all editors shown this matches what resized() uses up: the fixed part, the editors, one
    // gap between neighbours, and the wizard with a gap before it.
    auto height = emptyPageHeight;

    if (! editors.isEmpty())
        height += gap * (editors.size() - 1);

    if (wizard != nullptr)
        height += wizard->getHeightForWidth (juce::jmax (0, getWidth() - 2 * pageMargin)) + gap;

    for (auto* editor : editors)
        if (editor->isVisible())
            height += editor->getContentHeight();

    return height;
}

void ParticipantEditorContainer::resized()
{
    // The parent may change this page's height during the call, so the area below is worked out
    // afterwards from the current size.
    if (getHeight() < getContentHeight())
        if (auto* parent = getParentComponent())
            parent->resized();

    const juce::Rectangle<int> area (pageMargin, pageTop, juce::jmax (0, getWidth() - 2 * pageMargin), juce::jmax (0, getHeight() - 2 * pageTop));
    const auto searchH = juce::jmin (searchHeight, area.getHeight());
    const auto searchW = juce::jmin (searchWidth, area.getWidth());
    searchField->setBounds (area.getRight() - searchW, area.getY(), searchW, searchH);
    // On a page 1000 wide the area is 900, which leaves 900 - 400 - 20 = 480 beside the field. On
    // one 700 wide only 180 remain, so the notice goes below at y = 68 and ends at 88, just above
    // the first editor at 91.
    layOutFilterNotice (area.withRight (area.getRight() - searchW - noticeGap).withHeight (searchH),
                        { area.getX(), area.getY() + searchH + 2, area.getWidth(), noticeHeightBelow });

    auto y = searchH + pageMargin;
    auto left = juce::jmax (0, area.getHeight() - searchH - pageMargin);

    for (auto* editor : editors)
    {
        if (! editor->isVisible())
            continue;

        // left is the height still free, and neither a row nor a gap may exceed it. An editor that
        // wants 120 with 100 left gets 100 and no gap, and those after it get a height of 0.
        const auto h = juce::jmin (left, editor->getContentHeight());
        editor->setBounds (pageMargin, y, area.getWidth(), h);
        const auto used = juce::jmax (0, juce::jmin (left - h, gap));
        y += h + used;
        left -= h + used;
    }

    if (wizard != nullptr)
        wizard->setBounds (pageMargin, y, area.getWidth(), juce::jmin (left, wizard->getHeightForWidth (area.getWidth())));

    // Comes last because it compares the rows' new bounds with the visible area.
    buildRowsWithin (getVisibleArea());
}

juce::Rectangle<int> ParticipantEditorContainer::getVisibleArea() const
{
    // The view area is in the viewed component's coordinates, which differ from the page's own
    // when the page is nested inside that component.
    if (auto* viewport = zarn::findEnclosingViewport (this))
        if (auto* viewed = viewport->getViewedComponent())
            return getLocalArea (viewed, viewport->getViewArea());

    return getLocalBounds();
}

// Runs on each layout, often for the same rows, so buildContent() has to tolerate repeated calls.
void ParticipantEditorContainer::buildRowsWithin (juce::Rectangle<int> area)
{
    // The rows in view are made now; the others when first drawn, or by the background pass.
    for (auto* editor : editors)
        if (editor->isVisible() && editor->isCollapsed() && editor->getBounds().intersects (area))
            editor->getCollapsedEditor().buildContent();
}

void ParticipantEditorContainer::layOutFilterNotice (juce::Rectangle<int> beside, juce::Rectangle<int> below)
{
    int hidden = 0;

    for (auto* editor : editors)
        if (! editor->isVisible())
            ++hidden;

    filterNotice.setVisible (hidden > 0);

    if (hidden == 0)
        return;

    const auto all = editors.size();
    // The noun follows the total and the verb the hidden count: "1 of 5 participants is hidden",
    // "2 of 5 participants are hidden".
    filterNotice.setText (juce::String (hidden) + " of " + juce::String (all) + (all == 1 ? " participant" : " participants")
                              + (hidden == 1 ? " is" : " are") + " hidden by the search or the role filter",
                          juce::dontSendNotification);
    filterNotice.setBounds (beside.getWidth() >= noticeWidthBeside ? beside : below);
}

void ParticipantEditorContainer::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::lightGrey);
}

// The pointer has reached the page's own background, so it is no longer over a row.
void ParticipantEditorContainer::mouseEnter (const juce::MouseEvent&)
{
    for (auto* editor : editors)
        editor->hideDragHandle();
}

void ParticipantEditorContainer::parentHierarchyChanged()
{
    ParticipantDragContainer::parentHierarchyChanged();
    // An open wizard does not survive the page being moved to another parent or taken out of its
    // window.
    closeWizard();
}
