/*
 * Adds the choices after the base box's own setup, with ids from 1 because 0 means no selection.
 */
namespace zarn
{
RinNotificationTypeField::RinNotificationTypeField() : ComponentWithLabel ("Update Type", 120, 1)
{
    int id = 1;

    for (const auto* item : { "Insert", "Update", "Addition", "Replace" })
        component.addItem (item, id++);
}

std::unique_ptr<RinNotificationTypeField> RinNotificationTypeField::create()
{
    return std::make_unique<RinNotificationTypeField>();
}
} // namespace zarn
