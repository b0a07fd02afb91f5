#pragma once

#include <any>
#include <map>
#include <mutex>
#include <type_traits>

namespace zarn
{
/**
    Typefaces, pictures and drawings made once and shared while anything holds the cache. The
    desktop program and each plug-in instance keep a Holder, so that what the cache keeps is
    freed with the last of them, before JUCE shuts down, never by a static destroyed after it
    (where JUCE's leak detector reports it and a plug-in's unload asserts). Without a holder a
    look-up still works: it makes the thing again.
*/
class ResourceCache
{
public:
    /** Keeps the cache, and all it keeps, for this object's lifetime. */
    using Holder = juce::SharedResourcePointer<ResourceCache>;

    /** The value kept under key, made by make() the first time. Values are reference-counted
        handles (typeface pointers, images, shared pointers), so one handed out stays valid once
        the cache has gone. Safe from any thread; make() may look up other keys. */
    template <typename Make>
    static std::decay_t<std::invoke_result_t<Make>> get (const juce::String& key, Make&& make)
    {
        using Value = std::decay_t<std::invoke_result_t<Make>>;

        const Holder cache;
        const std::scoped_lock lock (cache->mutex);

        if (const auto found = cache->values.find (key); found != cache->values.end())
            if (const auto* kept = std::any_cast<Value> (&found->second))
                return *kept;

        auto made = make();
        cache->values.insert_or_assign (key, made);
        return made;
    }

private:
    std::recursive_mutex mutex;
    std::map<juce::String, std::any> values;
};
} // namespace zarn
