#pragma once

#include "zarn_SagFormGeneratorState.h"

namespace zarn
{
/** One step of the SAG-AFTRA page's wizard: its neighbours, its sub-steps and how complete it
    is for the form. */
class SagFormStep
{
public:
    /** A line under the progress bar: what to do, and whether it is done. */
    struct SubStep
    {
        juce::String text;
        bool done = false;
    };

    virtual ~SagFormStep() = default;

    /** A new object for the step before this one; null for the first. */
    virtual std::unique_ptr<SagFormStep> previousStep() const = 0;

    /** A new object for the step after this one; null for the last. */
    virtual std::unique_ptr<SagFormStep> nextStep() const = 0;

    virtual bool isFirst() const = 0;
    virtual bool isLast() const = 0;
    virtual juce::Array<SubStep> getSubSteps() const = 0;

    /** The step's completeness from 0 to 1, recording each sub-step's done flag. */
    virtual double evaluate() = 0;
};

/** A step over the form that remembers its last progress and tells when it changes. */
class StatefulSagFormStep : public SagFormStep
{
public:
    StatefulSagFormStep (SagFormGeneratorState& form, juce::StringArray subStepTexts);

    /** -1 when an earlier step is no longer complete; otherwise evaluate(), calling
        onProgressChanged when the value differs from the last one. */
    double computeProgress();

    juce::Array<SubStep> getSubSteps() const override { return subSteps; }

    std::function<void()> onProgressChanged;

protected:
    /** Marks the sub-steps done in order and returns the share of done ones. */
    double setDone (std::initializer_list<bool> flags);

    SagFormGeneratorState& form;
    juce::Array<SubStep> subSteps;

private:
    double lastProgress = -1.0;
};

/** Step 1, "Load Recordings": done once RIN files are loaded. */
class SagFormSelectFilesState : public StatefulSagFormStep
{
public:
    explicit SagFormSelectFilesState (SagFormGeneratorState& form);
    std::unique_ptr<SagFormStep> previousStep() const override { return nullptr; }
    std::unique_ptr<SagFormStep> nextStep() const override;
    bool isFirst() const override { return true; }
    bool isLast() const override { return false; }
    double evaluate() override;
};

/** Step 2, "Enter Session Info": studio (with its vocalists), producer, first session time and
    recording type. */
class SagFormEditSessionInfoState : public StatefulSagFormStep
{
public:
    explicit SagFormEditSessionInfoState (SagFormGeneratorState& form);
    std::unique_ptr<SagFormStep> previousStep() const override;
    std::unique_ptr<SagFormStep> nextStep() const override;
    bool isFirst() const override { return false; }
    bool isLast() const override { return false; }
    double evaluate() override;
};

/** Step 3, "Enter Participant Info": every professional's address and last four SSN digits. */
class SagFormEditParticipantInfoState : public StatefulSagFormStep
{
public:
    explicit SagFormEditParticipantInfoState (SagFormGeneratorState& form);
    std::unique_ptr<SagFormStep> previousStep() const override;
    std::unique_ptr<SagFormStep> nextStep() const override;
    bool isFirst() const override { return false; }
    bool isLast() const override { return false; }
    double evaluate() override;
};

/** Step 4, "Finalize & Export". */
class SagFormReadyState : public StatefulSagFormStep
{
public:
    explicit SagFormReadyState (SagFormGeneratorState& form);
    std::unique_ptr<SagFormStep> previousStep() const override;
    std::unique_ptr<SagFormStep> nextStep() const override { return nullptr; }
    bool isFirst() const override { return false; }
    bool isLast() const override { return true; }
    juce::Array<SubStep> getSubSteps() const override;
    double evaluate() override { return 0.0; }
};
} // namespace zarn
