/*
 * Fits two union form pages, whose constructors and callbacks differ, to the one UnionReportPage
 * interface. Calls from the wizard go down to the wrapped page, while its callbacks come back up
 * through generate and filesChanged to the handlers the wizard sets. makeUnionReportPages hands
 * out two factories, so a page is built only when its factory is called.
 */
#include "zarn_HostedUnionPages.h"

#include "UnionReports/Afm/zarn_UnionFormGenerator.h"
#include "UnionReports/Sag/zarn_SagFormGenerator.h"

namespace
{
/** A union page inside the wizard's frame: it fills the frame and answers for the page. */
template <typename Page>
class HostedUnionPage : public UnionReportPage
{
public:
    // The arguments after the name go to the wrapped page's constructor unchanged, so each
    // subclass passes them in the order its own page takes them.
    template <typename... Args>
    HostedUnionPage (const juce::String& name, Args&&... args) : UnionReportPage (name), page (std::forward<Args> (args)...)
    {
        addAndMakeVisible (page);
    }

    juce::var getFormJson() override { return page.getFormJson(); }
    void reset() override { page.reset(); }
    bool holdsEnteredData() override { return page.holdsEnteredData(); }
    int getContentHeight() override { return page.getContentHeight(); }
    void resized() override { page.setBounds (getLocalBounds()); }

protected:
    void generate()
    {
        // The wizard sets the handlers after construction, so a call before that has to find
        // nothing to do.
        if (onGenerate != nullptr)
            onGenerate();
    }

    void filesChanged (const juce::Array<juce::File>& files)
    {
        if (onFilesChanged != nullptr)
            onFilesChanged (files);
    }

    Page page;
};

class HostedAfmPage final : public HostedUnionPage<zarn::UnionFormGenerator>
{
public:
    HostedAfmPage (const ReportType& kind, const juce::Array<juce::File>& files, zarn::Prompts& prompts)
        : HostedUnionPage (kind.title, kind, files, prompts)
    {
        // The page is a member of this object, so its callbacks can hold this without outliving
        // it.
        page.onGenerate = [this] { generate(); };
        page.onFilesChanged = [this] (const juce::Array<juce::File>& loaded) { filesChanged (loaded); };
    }

    void rememberEnteredNumber() override { page.rememberContractNumber(); }
};

class HostedSagPage final : public HostedUnionPage<zarn::SagFormGenerator>
{
public:
    HostedSagPage (const juce::Array<juce::File>& files, zarn::Prompts& prompts)
        : HostedUnionPage ("SAG-AFTRA Session Report", prompts, files)
    {
        page.onExport = [this] { generate(); };
        page.onFilesChosen = [this] (const juce::Array<juce::File>& loaded) { filesChanged (loaded); };
    }

    void rememberEnteredNumber() override { page.rememberJobNumber(); }
};

} // namespace

UnionReportPages makeUnionReportPages (zarn::Prompts& prompts)
{
    // Both factories hold the prompts by reference and pass it to the pages they build, so it has
    // to outlive the factories.
    return { [&prompts] (const ReportType& kind, const juce::Array<juce::File>& files) -> std::unique_ptr<UnionReportPage> {
                return std::make_unique<HostedAfmPage> (kind, files, prompts);
            },
             [&prompts] (const juce::Array<juce::File>& files) -> std::unique_ptr<UnionReportPage> {
                 return std::make_unique<HostedSagPage> (files, prompts);
             } };
}
