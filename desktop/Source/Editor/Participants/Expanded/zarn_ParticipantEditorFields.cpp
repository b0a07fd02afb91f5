/*
 * Binds a participant's fields to the properties of one shared tree and lays them out in two
 * columns. The constructor makes the child lists, ties the fields to their properties, then
 * enables or disables them for the first role category it finds. Later category changes come
 * through the role list's callback, which can also clear values. heightFor and resized add up the
 * same constants and list heights, so a layout change has to be made in both.
 */
#include "zarn_ParticipantEditorFields.h"

namespace
{
constexpr int todayLinkHeight = 20;
constexpr int leftTop = 20;
constexpr int rightTop = 15;
constexpr int roleListGap = 10;
constexpr int bottomMargin = 20;
// The row counts also size the arrays in resized. A count raised without another component leaves
// a null pointer in the array, which the layout loop would dereference.
constexpr int numLeftRows = 12;
constexpr int numRightRows = 8;
constexpr int notesHeight = 4 * (ParticipantEditorFields::rowHeight + ParticipantEditorFields::rowGap);

juce::ValueTree itemListOf (zarn::RoleReferenceItemManager* manager, bool publishers)
{
    if (manager == nullptr)
        return {};

    return publishers ? manager->publisherItemList.tree : manager->studioItemList.tree;
}
} // namespace

ParticipantEditorFields::ParticipantEditorFields (const zarn::Participant& p, zarn::RoleReferenceItemManager* manager)
    : ParticipantEditorFields (p.tree, p.undoManager, manager)
{
}

// publisherRefListTree is made from participantTree, so participantTree has to stay declared
// before it. The parameter um_ is used here because the undoManager member is declared later and
// is not set yet at that point.
ParticipantEditorFields::ParticipantEditorFields (const juce::ValueTree& tree, juce::UndoManager* um_, zarn::RoleReferenceItemManager* manager)
    : participantTree (tree),
      publisherRefListTree (participantTree.getOrCreateChildWithName (zarn::IDs::PUBLISHER_REF_LIST, um_)),
      undoManager (um_),
      referenceItemManager (manager)
{
    const auto roleListTree = participantTree.getOrCreateChildWithName (zarn::IDs::ROLE_LIST, um_);
    auto* um = undoManager;
    auto property = [this, um] (const juce::Identifier& id) { return participantTree.getPropertyAsValue (id, um); };

    // The SSN field and the two lists are held by pointer and must exist before the loop that adds
    // the children. The SSN field gets its property here, which is why the bindings below leave it
    // out.
    ssn = std::make_unique<SsnLastFourField> ("SSN Last 4", 120, property (zarn::IDs::ssn));

    publisherList = std::make_unique<ParticipantPublisherList> (publisherRefListTree, um, itemListOf (manager, true));
    roleList = std::make_unique<ParticipantRoleList> (roleListTree, um, itemListOf (manager, false));

    for (auto* c : std::initializer_list<juce::Component*> { &creditedName, &legalName, &otherAliases, &isCredited, &featuredArtist,
                                                             &ipn, &isni, &address1, &address2, &city, &state, &postCode,
                                                             &rightsOrganization, &email, &phone, &ipiCae, &notes, ssn.get(),
                                                             &country, &birthDate, &participationDate, &countryOfParticipation,
                                                             publisherList.get(), roleList.get() })
        addAndMakeVisible (c);

    roleList->onCategoryChanged = [this] (const juce::String& category) { updateForCategory (category); };

    // referTo makes a field's value share the property's source, so what the tree holds replaces
    // what the field started with.
    creditedName.editor->getTextValue().referTo (property (zarn::IDs::name));
    legalName.editor->getTextValue().referTo (property (zarn::IDs::legal_name));
    otherAliases.editor->getTextValue().referTo (property (zarn::IDs::other_aliases));
    isCredited.component.getValueObject().referTo (property (zarn::IDs::is_credited));
    featuredArtist.component.getValueObject().referTo (property (zarn::IDs::is_featured));
    ipn.getEditor().getTextValue().referTo (property (zarn::IDs::ipn));
    isni.getEditor().getTextValue().referTo (property (zarn::IDs::isni));
    address1.editor->getTextValue().referTo (property (zarn::IDs::address1));
    address2.editor->getTextValue().referTo (property (zarn::IDs::address2));
    city.editor->getTextValue().referTo (property (zarn::IDs::city));
    state.editor->getTextValue().referTo (property (zarn::IDs::state));
    postCode.editor->getTextValue().referTo (property (zarn::IDs::post_code));
    rightsOrganization.editor->getTextValue().referTo (property (zarn::IDs::rights_organization));
    email.editor->getTextValue().referTo (property (zarn::IDs::email));
    phone.editor->getTextValue().referTo (property (zarn::IDs::phone));
    ipiCae.editor->getTextValue().referTo (property (zarn::IDs::ipi_cae));
    notes.editor->getTextValue().referTo (property (zarn::IDs::notes));
    country.component.getValueObject().referTo (property (zarn::IDs::country));
    birthDate.getDateValue().referTo (property (zarn::IDs::birth_date));
    participationDate.getDateValue().referTo (property (zarn::IDs::participation_date));
    // The stored property is country_of_performance, although the field speaks of participation.
    countryOfParticipation.component.getValueObject().referTo (property (zarn::IDs::country_of_performance));

    // Building the fields only shows the rule; the data stays as it is.
    for (const auto& role : roleListTree)
    {
        // The first role with a category decides: for an empty category followed by A and B it is
        // A. With none, the fields stay as they were made.
        if (const auto category = role[zarn::IDs::category].toString(); category.isNotEmpty())
        {
            showForCategory (category);
            break;
        }
    }
}

ParticipantEditorFields::~ParticipantEditorFields()
{
    // The role list goes first because its callback captures this and reaches publisherList
    // through setPersonalFieldsEnabled.
    roleList.reset();
    publisherList.reset();
}

bool ParticipantEditorFields::isOrganisationCategory (const juce::String& category)
{
    static const auto categories = zarn::DdexValues::getCategoriesForParticipantType ("Organization");
    return categories.contains (category);
}

void ParticipantEditorFields::setPersonalFieldsEnabled (bool enabled)
{
    for (auto* c : std::initializer_list<juce::Component*> { &legalName, &otherAliases, &rightsOrganization, &ipn,
                                                             &birthDate, &isCredited, &featuredArtist, publisherList.get() })
        c->setEnabled (enabled);
}

void ParticipantEditorFields::showForCategory (const juce::String& category)
{
    // Enabling everything first lifts the effect of an earlier organisation category; done after
    // the disabling step, it would cancel that step.
    for (auto* child : getChildren())
        child->setEnabled (true);

    if (isOrganisationCategory (category))
        setPersonalFieldsEnabled (false);
}

void ParticipantEditorFields::updateForCategory (const juce::String& category)
{
    showForCategory (category);

    if (! isOrganisationCategory (category))
        return;

    for (auto* field : { &legalName, &otherAliases, &rightsOrganization })
        field->editor->setText ({}, true);

    ipn.getEditor().setText ({}, true);
    birthDate.clear();
    // Besides clearing the field, this sets the property itself to an empty string, a step that
    // can be undone when there is an undo manager.
    participantTree.setProperty (zarn::IDs::birth_date, juce::String(), undoManager);
    isCredited.component.clear();
    featuredArtist.component.clear();

    // Removing before appending leaves exactly one reference, whether the list had none or five.
    // This is the same tree the publisher list was built on.
    publisherRefListTree.removeAllChildren (undoManager);
    publisherRefListTree.appendChild (zarn::PublisherRef::createDefaultTree(), undoManager);
}

int ParticipantEditorFields::heightFor (int numPublisherRows, int numRoleRows)
{
    // The taller of the two columns as resized() lays them out.
    const auto row = rowHeight + rowGap;
    // With a row of 39 the left column needs 488 plus the publisher list, the right one 552 plus
    // the role list. If the lists take 100 and 60, the result is 612 + 20 = 632.
    const auto left = leftTop + numLeftRows * row + ParticipantPublisherList::heightFor (numPublisherRows);
    const auto right = rightTop + ParticipantRoleList::heightFor (numRoleRows) + roleListGap + todayLinkHeight + (1 + numRightRows) * row
        + notesHeight;
    return juce::jmax (left, right) + bottomMargin;
}

int ParticipantEditorFields::getContentHeight()
{
    return heightFor (publisherList->getNumRows(), roleList->getNumRows());
}

void ParticipantEditorFields::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto inner = juce::jmax (0, w - 40);
    const auto half = inner / 2;

    // Cuts a component to the height left above the bottom edge, down to zero, and moves y past
    // it. With h = 100, a row of 24 at y = 90 gets 10 and the next, at y = 115, gets 0.
    auto place = [h] (juce::Component& c, int x, int& y, int width, int height, int gapAfter) {
        const auto cut = juce::jmax (0, juce::jmin (height, h - y));
        c.setBounds (x, y, width, cut);
        y += cut + gapAfter;
    };

    // Each column gives up 5 of the 10 pixels between them. A width of 641 gives inner 601 and
    // half 300: the left column is 296 wide from 20, the right one 295 wide from 326, ending 20
    // short of the edge.
    const auto leftWidth = juce::jmax (0, inner - half - 5);
    auto y = leftTop;
    const std::array<juce::Component*, numLeftRows> leftRows { &creditedName, &legalName, &otherAliases, &isCredited, &featuredArtist, &email,
                                                               &phone, &isni, &ipn, &ipiCae, &birthDate, &rightsOrganization };

    for (auto* c : leftRows)
        place (*c, 20, y, leftWidth, rowHeight, rowGap);

    place (*publisherList, 20, y, leftWidth, ParticipantPublisherList::heightFor (publisherList->getNumRows()), 0);

    const auto rightX = 20 + inner - half + 5;
    const auto rightWidth = juce::jmax (0, half - 5);
    y = rightTop;
    place (*roleList, rightX, y, rightWidth, ParticipantRoleList::heightFor (roleList->getNumRows()), roleListGap);

    // Its "use today's date" link goes below boxes of a full row's height.
    place (participationDate, rightX, y, rightWidth, rowHeight + todayLinkHeight, rowGap);

    const std::array<juce::Component*, numRightRows> rightRows { &countryOfParticipation, &address1, &address2, &city, &state, &postCode, &country, ssn.get() };

    for (auto* c : rightRows)
        place (*c, rightX, y, rightWidth, rowHeight, rowGap);

    place (notes, rightX, y, rightWidth, notesHeight, 0);
}
