#pragma once

#include "Api/zarn_ApiWrapper.h"
#include "Threads/zarn_HttpRequestThreadWithProgressWindow.h"

/** One generated ISRC as the history lists it. */
struct IsrcCodeRecord
{
    juce::String created_at, main_artist, title, version, duration, identifier;
    static IsrcCodeRecord fromJson (const juce::var& element);
};

/** One generated GRid as the history lists it. */
struct GridCodeRecord
{
    juce::String created_at, main_artist, title, version, identifier;
    static GridCodeRecord fromJson (const juce::var& element);
};

/**
    Fetches the user's generated ISRCs and then GRids behind the window "Fetching Codes...",
    with the session the view read on the message thread. Its result reaches the view through
    the view's AsyncUpdater for every status, unless the thread was told to stop.
*/
class GetCodesThread final : public HttpRequestThreadWithProgressWindow
{
public:
    GetCodesThread (juce::AsyncUpdater& view, juce::Component* owner);
    ~GetCodesThread() override;

    /** Sets the session of the next fetch; only while the thread is not running. */
    void prepare (const zarn::ServiceCredentials& credentials);

    int performRequest() override;

    /** Appends the records of a reply's "codes" array (GRids when grids is set). */
    void parseCodeList (const juce::String& body, bool grids);

    const juce::Array<IsrcCodeRecord>& getIsrcRecords() const noexcept { return isrcRecords; }
    const juce::Array<GridCodeRecord>& getGridRecords() const noexcept { return gridRecords; }

    /** The status of the last request made (304 before the first); read it in the update. */
    int getStatus() const noexcept { return status; }

private:
    juce::String fetchCodeList (bool grids, int& replyStatus);

    juce::AsyncUpdater& view;
    zarn::ServiceCredentials credentials;
    juce::Array<IsrcCodeRecord> isrcRecords;
    juce::Array<GridCodeRecord> gridRecords;
    int status = 304;
};
