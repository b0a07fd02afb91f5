#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

namespace zarn::test
{
// Counts the host notifications of the processor's parameter, and those of a changed state.
struct HostNotifications : public juce::AudioProcessorListener
{
    explicit HostNotifications (juce::AudioProcessor& p) : processor (p) { processor.addListener (this); }
    ~HostNotifications() override { processor.removeListener (this); }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float value) override { values.push_back (value); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
    {
        stateChanges += details.nonParameterStateChanged ? 1 : 0;
    }

    juce::AudioProcessor& processor;
    std::vector<float> values;
    int stateChanges = 0;
};
} // namespace zarn::test
