#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** A status badge of the expanded participant editor: an icon, a main text and an optional
    second text below it. */
class ParticipantBadgeComponent : public juce::Component
{
public:
    ParticipantBadgeComponent (const juce::String& iconSvg, const juce::String& mainText, const juce::String& secondText);
    ~ParticipantBadgeComponent() override;

    zarn::Label& getMainLabel() noexcept { return *mainLabel; }
    zarn::Label* getSecondLabel() const noexcept { return secondLabel.get(); }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    std::shared_ptr<const juce::Drawable> icon;
    std::unique_ptr<zarn::Label> mainLabel;
    std::unique_ptr<zarn::Label> secondLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParticipantBadgeComponent)
};
