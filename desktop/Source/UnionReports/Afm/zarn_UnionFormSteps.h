#pragma once

#include "zarn_UnionFormGeneratorState.h"

namespace zarn
{
/** One hint line of a wizard step and whether it is fulfilled. */
struct SubStep
{
    juce::String text;
    bool done = false;
};

/** A step of the AFM form's wizard: its hints and how complete the form is for it. */
class UnionFormStep
{
public:
    virtual ~UnionFormStep() = default;

    /** A fresh object for the step before this one; null for the first step. */
    virtual std::unique_ptr<UnionFormStep> previousStep() const = 0;

    /** A fresh object for the step after this one; null for the last step. */
    virtual std::unique_ptr<UnionFormStep> nextStep() const = 0;

    virtual bool isFirst() const = 0;
    virtual bool isLast() const = 0;

    /** Copies of the step's hints with their done flags. */
    virtual juce::Array<SubStep> getSubSteps() const = 0;

    /** Sets the done flags from the form and returns the step's progress, 0 to 1. */
    virtual double evaluate() = 0;
};

/** A step that reads the form. */
class StatefulUnionFormStep : public UnionFormStep
{
public:
    explicit StatefulUnionFormStep (UnionFormGeneratorState& formState) : state (formState) {}

    /** Called when an evaluation gave another progress than the last one. */
    std::function<void()> onProgressChanged;

    /** The progress of the last evaluation; -1 before the first. */
    double lastProgress = -1.0;

protected:
    UnionFormGeneratorState& state;
};

/** Step 1: load the RIN files. */
class SelectFilesState : public StatefulUnionFormStep
{
public:
    using StatefulUnionFormStep::StatefulUnionFormStep;

    std::unique_ptr<UnionFormStep> previousStep() const override { return {}; }
    std::unique_ptr<UnionFormStep> nextStep() const override;
    bool isFirst() const override { return true; }
    bool isLast() const override { return false; }
    juce::Array<SubStep> getSubSteps() const override;
    double evaluate() override;

private:
    SubStep filesLoaded { "Hit 'Load RIN(s)' and select one or more RIN files" };
};

/** Step 2: the session details; B9 forms also ask for the producer. */
class EnterSessionInfoState : public StatefulUnionFormStep
{
public:
    explicit EnterSessionInfoState (UnionFormGeneratorState& formState);

    std::unique_ptr<UnionFormStep> previousStep() const override;
    std::unique_ptr<UnionFormStep> nextStep() const override;
    bool isFirst() const override { return false; }
    bool isLast() const override { return false; }

    /** Studio, session times, the producer on B9 only, then the types. */
    juce::Array<SubStep> getSubSteps() const override;
    double evaluate() override;

    const int reportTypeId = -1;

private:
    SubStep studio { "Select the studio where the session took place" };
    SubStep sessionTimes { "Select session start and end times" };
    SubStep producer { "Select the session producer" };
    SubStep types;
};

/** Step 3: the participants. */
class EnterParticipantInfoState : public StatefulUnionFormStep
{
public:
    using StatefulUnionFormStep::StatefulUnionFormStep;

    std::unique_ptr<UnionFormStep> previousStep() const override;
    std::unique_ptr<UnionFormStep> nextStep() const override;
    bool isFirst() const override { return false; }
    bool isLast() const override { return false; }
    juce::Array<SubStep> getSubSteps() const override;
    double evaluate() override;

private:
    SubStep leader { "Select the session leader in the Participants tab" };
    SubStep addresses { "Enter name, address, city and state for all participants" };
    SubStep ssnDigits { "Enter the last 4 SSN digits for all participants" };
};

/** Step 4: export. Its hint is never done and its progress is always 0. */
class ReadyState : public StatefulUnionFormStep
{
public:
    using StatefulUnionFormStep::StatefulUnionFormStep;

    std::unique_ptr<UnionFormStep> previousStep() const override;
    std::unique_ptr<UnionFormStep> nextStep() const override { return {}; }
    bool isFirst() const override { return false; }
    bool isLast() const override { return true; }
    juce::Array<SubStep> getSubSteps() const override;
    double evaluate() override { return 0.0; }
};

/** The share of the step's hints that are done: 0 with none (or no hint), exactly 1 with all. */
double subStepProgress (const UnionFormStep& step);

/**
    The step's progress, or -1 when an earlier step is incomplete (each earlier step evaluated on
    a fresh object). A stateful step that gives another progress than last time keeps it and
    calls onProgressChanged.
*/
double evaluateStep (UnionFormStep& step);
} // namespace zarn
