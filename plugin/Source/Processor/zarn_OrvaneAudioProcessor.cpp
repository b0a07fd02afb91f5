#include "zarn_OrvaneAudioProcessor.h"

#include <zarn_widgets/zarn_widgets.h>

OrvaneAudioProcessor::OrvaneAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
}

const juce::String OrvaneAudioProcessor::getName() const { return JucePlugin_Name; }

void OrvaneAudioProcessor::prepareToPlay (double, int) {}
void OrvaneAudioProcessor::releaseResources() {}

bool OrvaneAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    return layouts.getMainInputChannelSet() == layouts.getMainOutputChannelSet()
        && ! layouts.getMainOutputChannelSet().isDisabled();
}

void OrvaneAudioProcessor::processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) {}

juce::AudioProcessorEditor* OrvaneAudioProcessor::createEditor() { return new juce::GenericAudioProcessorEditor (*this); }
bool OrvaneAudioProcessor::hasEditor() const { return true; }

double OrvaneAudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool OrvaneAudioProcessor::acceptsMidi() const { return false; }
bool OrvaneAudioProcessor::producesMidi() const { return false; }

int OrvaneAudioProcessor::getNumPrograms() { return 1; }
int OrvaneAudioProcessor::getCurrentProgram() { return 0; }
void OrvaneAudioProcessor::setCurrentProgram (int) {}
const juce::String OrvaneAudioProcessor::getProgramName (int) { return "Default"; }
void OrvaneAudioProcessor::changeProgramName (int, const juce::String&) {}

void OrvaneAudioProcessor::getStateInformation (juce::MemoryBlock&) {}
void OrvaneAudioProcessor::setStateInformation (const void*, int) {}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new OrvaneAudioProcessor();
}
