#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>
#include <optional>

namespace zarn
{
/**
    Asks the service once whether a newer version of the program exists. When the reply's
    "response" is 426, the reply's text and download link are kept and the completion is called
    on the message thread; any other reply, an error or no reply ends the check silently.
*/
class CheckVersionThread : public juce::Thread
{
public:
    /** The platform segment of the check address. */
    static constexpr const char* platformName = "linux";

    /** What a reply offers when an update is available. */
    struct Offer
    {
        juce::String text;
        juce::String link;
    };

    CheckVersionThread (const juce::String& applicationId, const juce::String& version);

    /** Waits for a check under way to end; a completion not yet delivered is dropped. */
    ~CheckVersionThread() override;

    /** The site base address + "api/version/<application id>/linux/<version>". */
    static juce::String makeUrl (const juce::String& applicationId, const juce::String& version);

    /** The offer of a reply text: present exactly when it is a JSON object whose "response"
        (a number or numeric text; missing counts as 0) is 426. */
    static std::optional<Offer> readReply (const juce::String& replyText);

    /** Called on the message thread when an update is available; set it before starting. */
    std::function<void()> completion;

    const juce::String& getAddress() const noexcept { return address; }

    /** The download link and the text of the last offer; read them on the message thread in
        the completion. */
    const juce::String& getLink() const noexcept { return link; }
    const juce::String& getNoticeText() const noexcept { return noticeText; }

    void run() override;

private:
    juce::String address;
    juce::String link;
    juce::String noticeText;
    std::shared_ptr<bool> alive = std::make_shared<bool> (true);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CheckVersionThread)
};
} // namespace zarn
