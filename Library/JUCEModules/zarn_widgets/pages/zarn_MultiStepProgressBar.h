#pragma once

namespace zarn
{
/**
    The position of the user in a wizard of several steps: numbered circles joined by bars, with
    each step's name under its circle. Reached steps are purple; moving forward animates the bar
    after the current step to full before the next circle turns purple.
*/
class MultiStepProgressBar : public juce::Component
{
public:
    /** Colours of reached and unreached steps and of the empty bars; the light theme sets them. */
    enum ColourIds
    {
        reachedColourId = 0x7a10200,
        unreachedColourId = 0x7a10201,
        trackColourId = 0x7a10202
    };

    /** One numbered circle. */
    class StepNumberComponent : public juce::Component
    {
    public:
        explicit StepNumberComponent (int number);

        void setReached (bool shouldBeReached);
        bool isReached() const noexcept { return reached; }
        const juce::String& getNumberText() const noexcept { return numberText; }

        void paint (juce::Graphics& g) override;

    private:
        juce::String numberText;
        bool reached = false;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StepNumberComponent)
    };

    /** The bar between two circles; its filled part grows from the left. */
    class StepProgressBar : public juce::Component, private juce::ChangeListener
    {
    public:
        /** The filled part of a bar. */
        class FilledComponent : public juce::Component
        {
        public:
            FilledComponent();
            void paint (juce::Graphics& g) override;

            juce::Colour colour { Palette::accentPurple };
        };

        /** The animator is shared with the other bars and not owned; null uses the desktop's. */
        explicit StepProgressBar (juce::ComponentAnimator* animator);
        ~StepProgressBar() override;

        /** Sets the fill fraction, moving the filled part there over 500 ms when animated. */
        void setProgress (double newProgress, bool animate);
        double getProgress() const noexcept { return progress; }
        const FilledComponent& getFilledComponent() const noexcept { return filled; }

        /** Called when an animation of this bar has ended. */
        std::function<void()> onAnimationFinished;

        void paint (juce::Graphics& g) override;
        void resized() override;

    private:
        void changeListenerCallback (juce::ChangeBroadcaster* source) override;
        juce::ComponentAnimator& getAnimator() const;
        juce::Rectangle<int> getFilledBounds() const;

        juce::ComponentAnimator* animator = nullptr;
        double progress = 0.0;
        FilledComponent filled;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StepProgressBar)
    };

    explicit MultiStepProgressBar (const juce::StringArray& stepNames);
    ~MultiStepProgressBar() override;

    /** Deletes and recreates every circle and bar, back at step 0. */
    void rebuildSteps();

    /** Moves to the step; out-of-range steps are ignored. */
    void setCurrentStep (int step);
    void nextStep();
    void previousStep();

    /** Fills every bar before the current step and animates the one after it to the fraction. */
    void setCurrentStepProgress (double progress);

    /** As setCurrentStepProgress, but waits for a running bar animation to end first. */
    void setProgress (double progress);

    int getCurrentStep() const noexcept { return currentStep; }
    const juce::StringArray& getStepNames() const noexcept { return stepNames; }
    int getNumSteps() const noexcept { return numbers.size(); }
    bool hasPendingProgressValue() const noexcept { return hasPendingProgress; }
    double getPendingProgress() const noexcept { return pendingProgress; }
    bool isAnimating() const { return animator.isAnimating(); }

    /** Step names are one line of this font where they fit; a name wider than its room wraps
        between words. */
    static juce::Font getNameFont();

    /** Where the step's name is drawn: under its circle, no wider than the distance to the
        next circle, down to the bottom of the bar. */
    juce::Rectangle<float> getNameArea (int step) const;

    /** The step's name laid out in its area, centred. */
    juce::GlyphArrangement layOutName (int step) const;

    StepNumberComponent* getStepNumber (int index) const noexcept { return numbers[index]; }
    StepProgressBar* getStepBar (int index) const noexcept { return bars[index]; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void barAnimationFinished();

    juce::OwnedArray<StepNumberComponent> numbers;
    juce::OwnedArray<StepProgressBar> bars;
    juce::StringArray stepNames;
    juce::ComponentAnimator animator;
    float barWidthRatio = 2.0f;
    int currentStep = 0;
    bool markCurrentWhenFilled = false;
    bool hasPendingProgress = false;
    double pendingProgress = -1.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MultiStepProgressBar)
};
} // namespace zarn
