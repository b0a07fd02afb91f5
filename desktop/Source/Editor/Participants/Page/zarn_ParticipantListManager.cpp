/*
 * Carries out list-wide actions on the participant trees of the session's current RIN. Structural
 * changes go straight into the tree that listTree reads anew from the session, while filtering and
 * collapsing work on the editors and the page. Questions and file choices answer through
 * callbacks, which hold a weak reference and check it before use. The tree changes made here pass
 * no undo manager. Service look-ups are handed to cloudLookup, which is given this object as its
 * Host.
 */
#include "zarn_ParticipantListManager.h"

#include "zarn_ParticipantEditorContainer.h"
#include "Alerts/zarn_Alerts.h"
#include "Editor/Participants/Model/zarn_ParticipantListOperations.h"

namespace
{
/** The studio and publisher references of every participant of the list. */
juce::Array<juce::ValueTree> referencesOf (const juce::ValueTree& list)
{
    // The collected trees are handles to the document's own nodes, so setting a property on one
    // changes the document. A participant without one of the lists adds nothing, since iterating
    // an invalid tree yields no children.
    juce::Array<juce::ValueTree> references;

    for (const auto& participant : list)
    {
        for (const auto& reference : participant.getChildWithName (zarn::IDs::PUBLISHER_REF_LIST))
            references.add (reference);

        for (const auto& role : participant.getChildWithName (zarn::IDs::ROLE_LIST))
            if (auto studio = role.getChildWithName (zarn::IDs::STUDIO_REF); studio.isValid())
                references.add (studio);
    }

    return references;
}
} // namespace

ParticipantListManager::ParticipantListManager (ParticipantEditorContainer& participantsPage, EditorSessionState& state,
                                                juce::OwnedArray<ParticipantEditor>& pageEditors, zarn::Prompts& pagePrompts)
    : page (participantsPage), session (state), editors (pageEditors), prompts (pagePrompts), cloudLookup (*this)
{
}

ParticipantListManager::~ParticipantListManager() = default;

juce::ValueTree ParticipantListManager::listTree() const
{
    return session.editorRin.rin.participantList.tree;
}

void ParticipantListManager::appendParticipant (zarn::Participant participant)
{
    // The number comes from the count of editors, not of list children: with four editors the new
    // participant gets "5".
    participant.order_index = juce::String (editors.size() + 1);
    listTree().appendChild (participant.tree, nullptr);
}

void ParticipantListManager::deleteParticipant (ParticipantEditor& editor)
{
    // The tree is captured instead of the editor, because the editor may be gone by the time the
    // answer arrives.
    const auto tree = editor.getParticipantTree();
    juce::WeakReference<ParticipantListManager> self (this);

    prompts.ask (Alerts::removeParticipant (editor.getParticipant().name.get()), [self, tree] (int answer) {
        if (self != nullptr && answer == 1)
            self->removeParticipant (tree);
    });
}

void ParticipantListManager::removeParticipant (const juce::ValueTree& participantTree)
{
    auto list = listTree();

    // The list may have changed while the question was open. A tree already removed, or one
    // belonging to another list, has a different parent and is left alone.
    if (participantTree.getParent() == list)
        list.removeChild (participantTree, nullptr);
}

namespace
{
bool isWriterPublisherFilter (const juce::String& filter)
{
    return filter == "Writer" || filter == "Publisher" || filter == "Writer + Publisher";
}

/** What a filter looks for: role details for the writer and publisher filters, role categories
    for the others. */
struct RoleFilter
{
    explicit RoleFilter (const juce::String& filter) : byDetail (isWriterPublisherFilter (filter))
    {
        // Writer and publisher filters compare display names with the role's detail and return
        // early, so the category fallback below does not apply to them.
        if (byDetail)
        {
            for (const auto& value : zarn::DdexValues::getValuesForWriterPublisherType (filter))
                texts.add (value.displayName);

            return;
        }

        texts = zarn::DdexValues::getCategoriesForParticipantType (filter);

        // A filter with no known categories is taken as a category name itself; otherwise it could
        // match nothing.
        if (texts.isEmpty())
            texts.add (filter);
    }

    /** Read from the role trees as they are: the page filters every participant at once. */
    bool matches (const juce::ValueTree& participant) const
    {
        // One matching role is enough. The comparison is exact and case-sensitive, and a
        // participant without roles does not match.
        for (const auto& role : participant.getChildWithName (zarn::IDs::ROLE_LIST))
            if (texts.contains (role[byDetail ? zarn::IDs::detail : zarn::IDs::category].toString()))
                return true;

        return false;
    }

    bool byDetail;
    juce::StringArray texts;
};
} // namespace

bool ParticipantListManager::matchesRoleFilter (const zarn::Participant& participant, const juce::String& filter)
{
    return RoleFilter (filter).matches (participant.tree);
}

void ParticipantListManager::applyRoleFilter (const juce::String& filter, bool relayout)
{
    // Built once for the whole pass, so the value look-ups are not repeated for each editor. With
    // an empty filter it is built but not consulted.
    const RoleFilter roleFilterToApply (filter);

    for (auto* editor : editors)
        editor->setVisible (filter.isEmpty() || roleFilterToApply.matches (editor->getParticipantTree()));

    roleFilter = filter;

    if (filter.isEmpty())
        page.setSortDirection (0);

    // Without relayout only visibility, the stored filter and possibly the sort direction change;
    // the caller then has to lay the page out.
    if (relayout)
    {
        page.relayout();
        page.scrollViewportTo (0);
    }
}

void ParticipantListManager::setAllCollapsed (bool collapsed)
{
    for (auto* editor : editors)
        editor->setCollapsed (collapsed);

    // One layout after the loop covers the new heights of all editors.
    page.relayout();
}

void ParticipantListManager::renumber()
{
    struct Renumbered
    {
        juce::String name, oldIndex, newIndex;
    };

    // Works in three steps: record old and new numbers, move the references, then renumber the
    // participants. The old numbers must be recorded first, as they are what references are
    // matched by. After the first of three participants is deleted, "2" becomes "1" and "3"
    // becomes "2".
    auto list = listTree();
    juce::Array<Renumbered> changes;

    for (int i = 0; i < list.getNumChildren(); ++i)
    {
        const auto participant = list.getChild (i);
        const auto oldIndex = participant[zarn::IDs::order_index].toString();
        const auto newIndex = juce::String (i + 1);

        if (oldIndex != newIndex)
            changes.add ({ participant[zarn::IDs::name].toString(), oldIndex, newIndex });
    }

    if (changes.isEmpty())
        return;

    // References link by (name, order index): each follows its participant's new number.
    for (auto reference : referencesOf (list))
    {
        const auto name = reference[zarn::IDs::name].toString();
        const auto index = reference[zarn::IDs::order_index].toString();

        // A blank reference names nobody; without this check it could match a participant that has
        // neither name nor number.
        if (name.isEmpty() && index.isEmpty())
            continue;

        for (const auto& change : changes)
        {
            // The index was read before any change, so a reference moved from "3" to "2" is not
            // moved again by a change from "2" to "1". The first recorded match wins.
            if (change.name == name && change.oldIndex == index)
            {
                reference.setProperty (zarn::IDs::order_index, change.newIndex, nullptr);
                break;
            }
        }
    }

    for (int i = 0; i < list.getNumChildren(); ++i)
    {
        auto participant = list.getChild (i);
        const auto newIndex = juce::String (i + 1);

        // Numbers are compared as text, so "01" is rewritten as "1", while correct ones are not
        // touched.
        if (participant[zarn::IDs::order_index].toString() != newIndex)
            participant.setProperty (zarn::IDs::order_index, newIndex, nullptr);
    }
}

void ParticipantListManager::importParticipantsFromRinFile()
{
    juce::WeakReference<ParticipantListManager> self (this);

    prompts.chooseFileToOpen ({ "Select RIN File", {}, "*.rin" }, [self] (const juce::File& file) {
        // An empty File means that nothing was chosen.
        if (self == nullptr || file == juce::File())
            return;

        // Merges directly into the live list; the page is laid out again only when the import
        // reports success.
        if (ParticipantListOperations::importParticipantsFromRinFile (file, self->listTree()))
            self->page.relayout();
    });
}

void ParticipantListManager::addToAllLoadedRins (const juce::ValueTree& participantTree)
{
    // The operation receives the writing step as a function, so that its file writes go through
    // the session. Whatever the cause of a failure, the user sees the same alert.
    const auto result = ParticipantListOperations::addToAllLoadedRins (
        participantTree, session.rinFileList,
        [this] (const juce::String& path, const std::function<juce::Result()>& write) { return session.writeListedFile (path, write); });

    if (result.failed())
        prompts.tell (Alerts::participantNotAdded());
}

void ParticipantListManager::lookUpProfile (const juce::String& text, bool invite)
{
    cloudLookup.lookUpProfile (text, invite);
}

void ParticipantListManager::addLookedUpParticipant (zarn::CloudProfileResult result)
{
    cloudLookup.addLookedUpParticipant (std::move (result));
}

void ParticipantListManager::showUrlPopover (ParticipantEditor& editor)
{
    cloudLookup.showUrlPopover (editor.getParticipant());
}

bool ParticipantListManager::isAddingAssociations() const noexcept
{
    return cloudLookup.isAddingAssociations();
}

zarn::Rin ParticipantListManager::getSelectedRin()
{
    return session.editorRin.rin;
}

int ParticipantListManager::getParticipantEditorCount()
{
    return editors.size();
}

juce::Component& ParticipantListManager::getPage()
{
    return page;
}

zarn::Prompts& ParticipantListManager::getPrompts()
{
    return prompts;
}
