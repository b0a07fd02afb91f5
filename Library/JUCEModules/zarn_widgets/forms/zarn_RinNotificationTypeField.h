#pragma once

namespace zarn
{
/** The captioned "Update Type" choice of a RIN file (caption 120 px on the left): "Insert",
    "Update", "Addition" and "Replace" with the ids 1 to 4, besides the reset item "None", which
    empties its value. */
class RinNotificationTypeField : public ComponentWithLabel<ResettableComboBox>
{
public:
    RinNotificationTypeField();

    /** A new field, owned by the caller. */
    static std::unique_ptr<RinNotificationTypeField> create();
};
} // namespace zarn
