#pragma once

#include "UnionReports/Shared/zarn_SubStepLine.h"
#include "zarn_UnionFormProgressManager.h"

namespace zarn
{
/** The AFM wizard's progress: the four-step bar and, below it, the current step's hints. */
class UnionFormProgressComponent : public ViewportChild
{
public:
    /** One hint: a dot, purple when done, and the text, dimmed when done. */
    class SubStepComponent : public SubStepLine
    {
    public:
        explicit SubStepComponent (const SubStep& subStep);

        const SubStep subStep;
    };

    explicit UnionFormProgressComponent (UnionFormGeneratorState& state);
    ~UnionFormProgressComponent() override;

    /** A new bar and manager from the first step (the page's reset). */
    void restart (UnionFormGeneratorState& state);

    /** Called when the current step changed and the hints were rebuilt. */
    std::function<void()> onChange;

    UnionFormProgressManager& getManager() const noexcept { return *manager; }
    MultiStepProgressBar& getBar() const noexcept { return *bar; }
    int getNumRows() const noexcept { return rows.size(); }
    SubStepComponent* getRow (int index) const noexcept { return rows[index]; }

    /** 140 and the hints' lines at the width the component has. */
    int getContentHeight() override;
    void resized() override;

    static constexpr int rowHeight = 20;
    static constexpr int barAreaHeight = 110;

private:
    void rebuildRows (bool measure);

    std::unique_ptr<MultiStepProgressBar> bar;
    std::unique_ptr<UnionFormProgressManager> manager;
    juce::OwnedArray<SubStepComponent> rows;
    int widestText = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UnionFormProgressComponent)
};
} // namespace zarn
