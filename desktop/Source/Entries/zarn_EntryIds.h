#pragma once

#include <zarn_cloud/zarn_cloud.h>

namespace EntryIds
{
/** Longest id or hashid of an entry that goes into a request address. */
constexpr int maxLength = 128;

/** True for an entry id or hashid that may stand as one segment of a request address: not
    empty, not too long, and safe as a path segment. Anything else refuses the request, so an
    action never reaches a whole collection. */
inline bool isUsable (const juce::String& id)
{
    return id.isNotEmpty() && id.length() <= maxLength && zarn::AddressText::isSafePathSegment (id);
}
} // namespace EntryIds
