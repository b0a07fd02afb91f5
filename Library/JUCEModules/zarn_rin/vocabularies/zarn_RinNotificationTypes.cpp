/*
 * Builds the fixed list of notification type texts on each call.
 */
namespace zarn
{
juce::StringArray RinNotificationTypes::getAll()
{
    return { "Insert", "Update", "Addition", "Replace" };
}
} // namespace zarn
