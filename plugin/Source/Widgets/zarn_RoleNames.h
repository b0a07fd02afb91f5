#pragma once

#include <juce_core/juce_core.h>

namespace zarn
{
/** The display names of the DDEX session types (category "Studio"), in table order; a new array
    on every call. */
juce::StringArray getStudioRoleNames();

/** The display names of every value of the categories of the participant type "Professional",
    category by category, repeats kept; built once and shared. Message thread. */
const juce::StringArray& getProfessionalRoleNames();
} // namespace zarn
