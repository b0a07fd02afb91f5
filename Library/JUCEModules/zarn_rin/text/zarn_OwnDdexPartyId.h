#pragma once

/** The maker's DDEX party identifier (DPID, 18 characters). RIN 1.1 files written here carry it
    as the Namespace of their proprietary identifiers, and loading recognises the system's own
    files by it. Set it for the whole build; default: the value below.
*/
#ifndef ZARN_OWN_DDEX_PARTY_ID
    #define ZARN_OWN_DDEX_PARTY_ID "PADPIDA0000ZARN01X"
#endif

namespace zarn
{
/** The system's own DDEX party identifier (see ZARN_OWN_DDEX_PARTY_ID). */
inline constexpr const char* ownDdexPartyId = ZARN_OWN_DDEX_PARTY_ID;

/** The Namespace of the proprietary identifiers that carry a participant's or a studio's order index. */
inline juce::String orderIndexNamespace() { return juce::String (ownDdexPartyId) + "-OrderIndex"; }

/** The Namespace of the proprietary identifier that carries the album's project id. */
inline juce::String projectIdNamespace() { return juce::String (ownDdexPartyId) + "-ProjectID"; }

static_assert (sizeof (ZARN_OWN_DDEX_PARTY_ID) == 19, "a DDEX party ID has 18 characters");
} // namespace zarn
