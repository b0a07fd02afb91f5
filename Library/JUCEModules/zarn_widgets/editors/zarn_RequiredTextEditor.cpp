/*
 * Sets the same 16-high Montserrat Regular that the OrvaneTextEditor constructor already chose.
 */
namespace zarn
{
OrvaneRequiredEditor::OrvaneRequiredEditor()
{
    setFont (Fonts::getMontserratRegular().withHeight (16.0f));
}
} // namespace zarn
