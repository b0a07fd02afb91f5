/*
 * Makes one HTTP request on its own thread and turns the answer into an offer or into silence. The
 * constructor fixes the address, run() fetches it and readReply() judges the text. The offer's
 * fields are written before the completion is posted, so the message thread reads them finished. A
 * flag shared with the posted call outlives the object and tells that call whether the object
 * still exists.
 */
#include "zarn_CheckVersionThread.h"

#include <zarn_cloud/zarn_cloud.h>

#include <juce_events/juce_events.h>

namespace zarn
{
CheckVersionThread::CheckVersionThread (const juce::String& applicationId, const juce::String& version)
    : juce::Thread ("CheckVersionThread"), address (makeUrl (applicationId, version))
{
}

CheckVersionThread::~CheckVersionThread()
{
    *alive = false;

    // The request aborts as soon as the thread is asked to stop; wait for that rather than kill it.
    signalThreadShouldExit();
    // Waits without a time limit, because run() uses this object's members until it returns.
    waitForThreadToExit (-1);
}

juce::String CheckVersionThread::makeUrl (const juce::String& applicationId, const juce::String& version)
{
    return ApiEndpoints::current().siteBaseUrl + "api/version/" + juce::URL::addEscapeChars (applicationId, false)
        + "/" + platformName + "/" + juce::URL::addEscapeChars (version, false);
}

std::optional<CheckVersionThread::Offer> CheckVersionThread::readReply (const juce::String& replyText)
{
    juce::var reply;

    if (replyText.isEmpty() || JsonText::parse (replyText, reply).failed() || ! reply.isObject())
        return std::nullopt;

    const auto response = reply.getProperty ("response", 0);
    int code = 0;

    // The code may come as a number or as text: 426, "426" and " 426 " all count. A missing
    // "response" reads as 0 and gives no offer.
    if (response.isString())
    {
        const auto digits = response.toString().trim();

        // The empty text needs its own test, since containsOnly() accepts it. A sign or a decimal
        // point, as in "-426", ends the check.
        if (digits.isEmpty() || ! digits.containsOnly ("0123456789"))
            return std::nullopt;

        code = digits.getIntValue();
    }
    else if (response.isInt() || response.isInt64() || response.isDouble())
    {
        code = (int) response;
    }
    else
    {
        return std::nullopt;
    }

    if (code != 426)
        return std::nullopt;

    const auto text = [&reply] (const char* name) {
        const auto value = reply.getProperty (name, {});
        return value.isString() ? value.toString() : juce::String();
    };

    return Offer { text ("response_text"), text ("link") };
}

void CheckVersionThread::run()
{
    HttpExchange exchange;
    exchange.address = address;
    const auto reply = exchange.perform();

    if (threadShouldExit())
        return;

    const auto offer = readReply (reply.received ? reply.body : juce::String());

    if (! offer.has_value())
        return;

    noticeText = offer->text;
    link = offer->link;

    // The lambda holds its own share of the flag and tests it first; after destruction, touching
    // completion through this would read freed memory.
    juce::MessageManager::callAsync ([this, isAlive = alive] {
        if (*isAlive && completion != nullptr)
            completion();
    });
}
} // namespace zarn
