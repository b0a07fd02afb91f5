#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    Base of the download threads of the published-entries lists. A run asks the service for a
    download link, fetches it and saves it in the chosen folder under a name no file there has
    yet, so nothing is ever replaced. Links that are not https (plain http only for the loopback
    test addresses) are not fetched. The listener hears about every run's end on the message
    thread and reads downloaded, copied and targetFile.

    The owner sets folder and its subclass's fields on the message thread before startThread()
    and starts no run while one is under way.
*/
class EntryDownloadThread : public juce::Thread
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** Called on the message thread after a run has ended, whatever its outcome. */
        virtual void downloadFinished() = 0;
    };

    explicit EntryDownloadThread (Listener& listenerToUse);

    /** Asks a run under way to end and waits for it. */
    ~EntryDownloadThread() override;

    void run() override;

    /** True for a link a download may be fetched from: https, or plain http on a loopback host
        while the test addresses allow it. */
    static bool isAllowedDownloadLink (const juce::String& link);

    juce::File folder;
    juce::File targetFile;
    bool downloaded = false;
    bool copied = false;

protected:
    /** Asks the service for the download link (worker thread); empty when there is none. */
    virtual juce::String requestDownloadLink() = 0;

    /** The name the downloaded file gets in the folder (worker thread). */
    virtual juce::String fileNameFor (const juce::File& downloadedFile) = 0;

private:
    void save (const std::string& bytes);

    Listener& listener;
    juce::WeakReference<EntryDownloadThread> self;

    JUCE_DECLARE_WEAK_REFERENCEABLE (EntryDownloadThread)
    JUCE_DECLARE_NON_COPYABLE (EntryDownloadThread)
};
