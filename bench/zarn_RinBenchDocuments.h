// The RIN 1.1 documents the RIN benchmarks and the writer output check use.
#pragma once

#include <zarn_rin/zarn_rin.h>

namespace zarn::bench
{
/** A document with the given number of participants: a tenth of them studios (one session
    each), the others with three or four roles each at those studios, names and addresses. */
inline Rin makeRinDocument (int participantCount)
{
    // Entries at the same index in instruments and categories form one role, so both arrays must
    // keep the same order and the six entries that the % 6 below relies on.
    static const char* const instruments[] = { "Drums", "Trumpet", "Lead Vocals", "Mixing Engineer", "Producer", "Songwriter" };
    static const char* const categories[] = { "Drums", "Brass", "Voice", "Engineer", "Production", "Contributor" };
    static const char* const sessionTypes[] = { "Tracking", "Mixing", "Mastering", "Overdub" };

    Rin rin;
    rin.recording.artist_name = "Benchmark Artist";
    rin.recording.title = "Benchmark Title";
    juce::Array<Participant> participants;
    participants.ensureStorageAllocated (participantCount);
    // At least one studio, since the role loop takes a remainder by this count. 100 participants
    // give 10 studios and 90 others; 0 still gives one studio and no others.
    const int studioCount = juce::jmax (1, participantCount / 10);

    for (int i = 0; i < studioCount; ++i)
    {
        Participant studio (false);
        studio.order_index = juce::String (i + 1);
        studio.name = "Studio " + juce::String (i);
        studio.address1 = juce::String (i) + " Studio Road";
        studio.country = "Germany";
        studio.setRoles ({ Role ("Studio", sessionTypes[i % 4]) });
        participants.add (studio);
    }

    const int others = participantCount - studioCount;

    for (int i = 0; i < others; ++i)
    {
        Participant participant (false);
        // Continues the one-based numbering after the studios, so no two participants share an
        // index.
        participant.order_index = juce::String (studioCount + 1 + i);
        participant.name = "Participant " + juce::String (i);
        participant.email = "p" + juce::String (i) + "@example.com";
        participant.city = "Berlin";
        participant.country = "Germany";
        participant.other_aliases = "Alias A, Alias B";
        juce::Array<Role> roles;
        // Seven of every nine participants get three roles and two get four: 90 others make 290
        // roles.
        const int roleCount = i % 9 < 7 ? 3 : 4;

        for (int r = 0; r < roleCount; ++r)
        {
            const int kind = (i + r) % 6;
            Role role (categories[kind], instruments[kind]);
            // The reference repeats the name, session type and index the first loop gave that
            // studio, so both must change together. With 10 studios, i = 12 and r = 1 give a
            // Trumpet role at "Studio 3", Overdub, index 4.
            const int studio = (i + r) % studioCount;
            role.studioRef.name = "Studio " + juce::String (studio);
            role.studioRef.role = sessionTypes[studio % 4];
            role.studioRef.order_index = juce::String (studio + 1);
            roles.add (role);
        }

        participant.setRoles (roles);
        participants.add (participant);
    }

    rin.setParticipants (participants);
    return rin;
}
} // namespace zarn::bench
