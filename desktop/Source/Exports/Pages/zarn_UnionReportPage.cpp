/*
 * Supplies the two page makers with pages that show a single line of text instead of a form. Such
 * a page keeps no data: its form JSON is a void var, reset has nothing to empty, and it never runs
 * onGenerate or onFilesChanged itself.
 */
#include "zarn_UnionReportPage.h"

namespace
{
/** Stands where a union form's page is not part of the build. */
class UnavailableUnionPage final : public UnionReportPage
{
public:
    explicit UnavailableUnionPage (const juce::String& title) : UnionReportPage (title) {}

    void reset() override {}
    juce::var getFormJson() override { return {}; }
    void rememberEnteredNumber() override {}

    void paint (juce::Graphics& g) override
    {
        g.fillAll (zarn::Palette::lightGrey);
        g.setColour (zarn::Palette::darkText);
        g.setFont (zarn::Fonts::getMontserratSemiBold().withHeight (20.0f));
        g.drawText (getName() + " can't be made with this version.", getLocalBounds().reduced (50), juce::Justification::centredTop, true);
    }
};
} // namespace

UnionReportPages UnionReportPages::placeholders()
{
    return { [] (const ReportType& kind, const juce::Array<juce::File>&) -> std::unique_ptr<UnionReportPage> {
                return std::make_unique<UnavailableUnionPage> (kind.title);
            },
             [] (const juce::Array<juce::File>&) -> std::unique_ptr<UnionReportPage> {
                 // This maker is given no report kind, so the title is looked up by id.
                 return std::make_unique<UnavailableUnionPage> (getReportTypeById (21).title);
             } };
}
