#pragma once

/** Tree types and property keys of the saved participant profiles. */
namespace zarn::IDs
{
inline const juce::Identifier LOCAL_PROFILE_LIST { "LOCAL_PROFILE_LIST" };
inline const juce::Identifier LOCAL_PROFILE { "LOCAL_PROFILE" };
inline const juce::Identifier profile_name { "profile_name" };
} // namespace zarn::IDs
