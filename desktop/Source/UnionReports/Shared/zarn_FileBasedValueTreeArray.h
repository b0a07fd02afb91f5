#pragma once

#include "zarn_UnionFormFiles.h"
#include "zarn_ValueTreeObjectArray.h"

namespace zarn
{
/**
    A list of data objects kept in a file: loaded once at construction, and written again (the
    whole list, atomically and owner-only) after every change of the list tree or of anything
    below it. Each change posts its own write to the message thread; onSaved hears each write's
    result.

    A write still waiting when the list is destroyed is done at once (without onSaved), so no
    change is lost. A file that was found damaged and could not be kept aside is never replaced:
    every write then reports false.
*/
template <typename T>
class FileBasedValueTreeArray : public ValueTreeObjectArray<T>, private juce::ValueTree::Listener
{
public:
    /** Loads the file (see UnionFormFiles::readTree); nothing is written here. */
    FileBasedValueTreeArray (const juce::String& rootType, const juce::File& fileToUse)
        : FileBasedValueTreeArray (fileToUse, UnionFormFiles::readTree (fileToUse, juce::Identifier (rootType)))
    {
    }

    ~FileBasedValueTreeArray() override
    {
        root.removeListener (this);

        if (pendingWrites > 0)
            write();
    }

    /** Posts one write of the whole list to the message thread and returns at once. */
    void save()
    {
        ++pendingWrites;

        juce::MessageManager::callAsync ([weak = juce::WeakReference<FileBasedValueTreeArray> (this)] {
            if (auto* self = weak.get())
            {
                --self->pendingWrites;
                const bool ok = self->write();

                if (self->onSaved)
                    self->onSaved (ok);
            }
        });
    }

    /** Called with the result of every posted write. */
    std::function<void (bool)> onSaved;

    /** The file that holds the list. */
    const juce::File file;

private:
    FileBasedValueTreeArray (const juce::File& fileToUse, const UnionFormFiles::LoadedTree& loaded)
        : ValueTreeObjectArray<T> (loaded.tree, nullptr),
          file (fileToUse),
          mayReplace (loaded.mayReplace),
          root (loaded.tree)
    {
        root.addListener (this);
    }

    bool write() const
    {
        auto xml = root.createXml();

        if (xml == nullptr || ! mayReplace)
            return false;

        return UnionFormFiles::writeXml (*xml, file);
    }

    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override { save(); }
    void valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&) override { save(); }
    void valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int) override { save(); }
    void valueTreeChildOrderChanged (juce::ValueTree&, int, int) override { save(); }

    const bool mayReplace;
    juce::ValueTree root;
    int pendingWrites = 0;

    JUCE_DECLARE_WEAK_REFERENCEABLE (FileBasedValueTreeArray)
    JUCE_DECLARE_NON_COPYABLE (FileBasedValueTreeArray)
};
} // namespace zarn
