#pragma once

namespace zarn
{
/** The values of a recording's notification type. */
class RinNotificationTypes
{
public:
    /** "Insert", "Update", "Addition", "Replace". */
    static juce::StringArray getAll();

private:
    RinNotificationTypes() = delete;
};
} // namespace zarn
