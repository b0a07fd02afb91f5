#pragma once

#include <zarn_rin/zarn_rin.h>

namespace zarn
{
/** One performer of a SAG-AFTRA session (SAG_PROFESSIONAL). recording_ids holds one digit per
    recording the person sang on, in the order added. Copies share the tree. */
class SagProfessional : public ValueTreeBackedObject
{
public:
    /** A new default tree (empty texts, not featured), no undo manager. */
    SagProfessional();

    /** Views the given tree (shared) with the undo manager; nothing is changed. */
    SagProfessional (juce::ValueTree tree, juce::UndoManager* undoManager);

    /** A new tree filled from the participant: the legal name (or the name when that is empty),
        featured when is_featured is "Yes", the joined street address, city, state, post code and
        SSN. recording_ids stays empty. */
    explicit SagProfessional (const Participant& participant);

    SagProfessional (const SagProfessional& other);
    SagProfessional (SagProfessional&& other);
    SagProfessional& operator= (const SagProfessional& other);
    ~SagProfessional() override;

    static juce::ValueTree createDefaultTree();

    /** True for equal names unless both addresses, or both SSNs, are filled and differ. */
    bool isSamePerson (const SagProfessional& other) const;

    /** Fills this row's empty texts from the other's (filled ones and is_featured stay), then
        appends the other's recording digits that this row lacks. */
    void mergeFrom (const SagProfessional& other);

    /** The properties as stored, except: ssn masked to its last four digits and recording_ids as
        an array of numbers. */
    juce::var toJson() const override;

    juce::CachedValue<juce::String> name;
    juce::CachedValue<bool> is_featured;
    juce::CachedValue<juce::String> address;
    juce::CachedValue<juce::String> city;
    juce::CachedValue<juce::String> state;
    juce::CachedValue<juce::String> post_code;
    juce::CachedValue<juce::String> ssn;
    juce::CachedValue<juce::String> recording_ids;

private:
    void bind();
};
} // namespace zarn
