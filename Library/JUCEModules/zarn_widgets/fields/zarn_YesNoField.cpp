namespace zarn
{
YesNoField::YesNoField()
    : ToggleButtonGroup ({ "Yes", "No" })
{
}
} // namespace zarn
