#pragma once

#include <zarn_rin/zarn_rin.h>

/**
    How a studio or publisher created from a participant's row is linked to that row, once the
    new participant is part of the document (with its order index).
*/
struct ParticipantReferenceLinks
{
    /** Points the asking reference to the publisher (its order index and name); the
        reference's split and everything else stay. */
    static void linkPublisher (const zarn::Participant& publisher, zarn::PublisherRef askingReference);

    /** The role's studio reference takes the studio's order index, name and session type (the
        detail of the studio's first role), keeping its id; the role's participant then sets its
        roles again in the same order, so that every view of the list hears of the change. */
    static void linkStudio (const zarn::Participant& studio, zarn::Role role);
};
