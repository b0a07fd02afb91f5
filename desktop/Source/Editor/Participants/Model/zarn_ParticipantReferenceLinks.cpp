/*
 * Writes a new participant's order index and name into the reference that asked for it; an invalid
 * reference or role is left alone.
 */
#include "zarn_ParticipantReferenceLinks.h"

void ParticipantReferenceLinks::linkPublisher (const zarn::Participant& publisher, zarn::PublisherRef askingReference)
{
    if (! askingReference.tree.isValid())
        return;

    askingReference.order_index = publisher.order_index.get();
    askingReference.name = publisher.name.get();
}

void ParticipantReferenceLinks::linkStudio (const zarn::Participant& studio, zarn::Role role)
{
    if (! role.tree.isValid())
        return;

    const auto roles = studio.getRoles();

    // The reference's own id stays: only what names the studio and its session changes.
    role.studioRef.order_index = studio.order_index.get();
    role.studioRef.name = studio.name.get();
    // A studio without roles empties the reference's session type.
    role.studioRef.role = roles.isEmpty() ? juce::String() : roles[0].detail.get();

    // Role, role list, participant: the owner is two levels up.
    auto owner = role.tree.getParent().getParent();

    if (owner.hasType (zarn::IDs::PARTICIPANT))
    {
        zarn::Participant participant (owner, role.undoManager);
        participant.setRoles (participant.getRoles());
    }
}
