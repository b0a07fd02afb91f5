#pragma once

#include "Exports/Model/zarn_ReportRequest.h"
#include "Exports/Parts/zarn_ReportTypeToggleButton.h"

/**
    The first page of the "Exports" wizard: every offered kind as a toggle, in the groups "For
    use with labels only" and "Available for all users", and NEXT. Ticking a toggle makes its
    kind the request's and enables NEXT; Return clicks NEXT while it is enabled.
*/
class ReportTypeSelectionComponent final : public zarn::ViewportChild, private juce::Button::Listener
{
public:
    explicit ReportTypeSelectionComponent (ReportRequest* request);
    ~ReportTypeSelectionComponent() override;

    /** Unticks every toggle without notification and disables NEXT. */
    void clearSelection();

    /** The toggle of a kind, or nullptr when the page offers none. */
    ReportTypeToggleButton* getToggle (int reportId) const;

    const juce::OwnedArray<ReportTypeToggleButton>& getLabelToggles() const noexcept { return labelToggles; }
    const juce::OwnedArray<ReportTypeToggleButton>& getAllUsersToggles() const noexcept { return allUsersToggles; }
    zarn::PrimaryActionButton& getNextButton() noexcept { return nextButton; }

    /** Below NEXT, as the cards' texts need at the width. */
    int getContentHeight() override;

    /** Two columns of cards while every word of their texts fits a column, else one. */
    int getNumColumnsForWidth (int width) const;

    bool keyPressed (const juce::KeyPress& key) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void buttonClicked (juce::Button*) override;

    /** Places the cards and NEXT for the width (when place is set); the height they take. */
    int layOut (int width, bool place);

    zarn::PrimaryActionButton nextButton { "NEXT" };
    ReportRequest* request;
    juce::OwnedArray<ReportTypeToggleButton> labelToggles, allUsersToggles;
    int allUsersHeadingTop = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ReportTypeSelectionComponent)
};

/** Return without Shift, Ctrl or Alt clicks the button when it is enabled; true when it did. */
bool clickOnReturn (const juce::KeyPress& key, juce::Button& button);
