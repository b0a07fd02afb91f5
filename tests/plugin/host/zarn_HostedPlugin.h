#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace zarn::test::host
{
inline void pumpMessages (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

/** The built bundle, loaded and prepared as a host does; nullptr when it does not load. */
inline std::unique_ptr<juce::AudioPluginInstance> loadPlugin()
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    format.findAllTypesForFile (types, ZARN_PLUGIN_BUNDLE);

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
