#pragma once

#include "UnionReports/Shared/zarn_SubStepLine.h"
#include "zarn_SagFormProgressManager.h"

namespace zarn
{
/** The SAG-AFTRA wizard's progress: the four-step bar and, under it, one line per sub-step of
    the current step, a purple dot marking the done ones. */
class SagFormProgressComponent : public ViewportChild
{
public:
    /** One sub-step line. */
    class SubStepComponent : public SubStepLine
    {
    public:
        SubStepComponent (const juce::String& text, bool done);

        const juce::String text;
        const bool done;
    };

    explicit SagFormProgressComponent (SagFormGeneratorState& form);
    ~SagFormProgressComponent() override;

    /** A new bar and step machine for the form, starting over at the first step. */
    void setState (SagFormGeneratorState& form);

    /** Rebuilds the sub-step lines of the current step; measure also finds the widest text. */
    void refreshSubSteps (bool measure);

    /** Called when the lines change (so the height may have changed). */
    std::function<void()> onContentChanged;

    MultiStepProgressBar* getProgressBar() const noexcept { return progressBar.get(); }
    SagFormProgressManager* getManager() const noexcept { return manager.get(); }
    int getNumRows() const noexcept { return rows.size(); }
    SubStepComponent* getRow (int index) const noexcept { return rows[index]; }

    /** The bar's area and the lines at the width the component has. */
    int getContentHeight() override;
    void resized() override;

private:
    std::unique_ptr<MultiStepProgressBar> progressBar;
    std::unique_ptr<SagFormProgressManager> manager;
    juce::OwnedArray<SubStepComponent> rows;
    int widestTextWidth = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SagFormProgressComponent)
};
} // namespace zarn
