#pragma once

namespace zarn
{
/** The "Yes"/"No" choice; its value holds "Yes", "No" or the empty text. */
class YesNoField : public ToggleButtonGroup
{
public:
    YesNoField();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (YesNoField)
};
} // namespace zarn
