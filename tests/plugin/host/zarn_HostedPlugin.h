#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace zarn::test::host
{
inline void pumpMessages (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

/** A built bundle, loaded and prepared as a host does; nullptr when it does not load. By default
    the test build of the plug-in, which also answers the editor probe. */
inline std::unique_ptr<juce::AudioPluginInstance> loadPlugin (const juce::String& bundle = ZARN_PLUGIN_BUNDLE)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    format.findAllTypesForFile (types, bundle);

    if (types.size() != 1)
        return {};

    juce::String error;
    auto instance = format.createInstanceFromDescription (*types[0], 44100.0, 512, error);

    if (instance != nullptr)
    {
        instance->enableAllBuses();
        instance->prepareToPlay (44100.0, 512);
    }

    return instance;
}
} // namespace zarn::test::host
