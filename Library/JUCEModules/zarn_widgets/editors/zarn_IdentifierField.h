#pragma once

namespace zarn
{
/** A captioned editor (caption on the left) with a square help button standing inside the
    caption area, 60 px before the editor begins; the button opens the help address. */
template <typename EditorType>
class HelpfulEditorField : public juce::Component
{
public:
    HelpfulEditorField (const juce::String& captionText, int captionWidth, const juce::URL& helpAddress)
        : wrapper (std::make_unique<EditorWithLabel<EditorType>> (captionText, captionWidth, 1, false)),
          helpButton (std::make_unique<SvgButton> (WidgetIcons::questionMarkSvg ("#AB1AFF"),
                                                   WidgetIcons::questionMarkSvg ("#D080FF"), juce::String(), false))
    {
        addAndMakeVisible (*wrapper);
        addAndMakeVisible (*helpButton);

        helpButton->onClick = [address = helpAddress] {
            if (! openWebAddress (address))
                juce::Logger::writeToLog ("Could not open " + address.toString (true));
        };
    }

    ~HelpfulEditorField() override
    {
        helpButton.reset();
        wrapper.reset();
    }

    EditorWithLabel<EditorType>& getWrapper() noexcept { return *wrapper; }
    EditorType& getEditor() noexcept { return *wrapper->editor; }
    SvgButton& getHelpButton() noexcept { return *helpButton; }

    void resized() override
    {
        const auto w = getWidth();
        const auto h = getHeight();
        wrapper->setBounds (0, 0, w, h);

        const auto x = wrapper->getCaptionSize() - 60;
        const auto room = (w == x || w - x < 0) ? 0 : w - x;
        helpButton->setBounds (x, 0, juce::jmin (room, h), h);
    }

private:
    std::unique_ptr<EditorWithLabel<EditorType>> wrapper;
    std::unique_ptr<SvgButton> helpButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HelpfulEditorField)
};

/** A helpful field whose help button opens the web site's "get-codes" page. */
template <typename EditorType>
class IdentifierField : public HelpfulEditorField<EditorType>
{
public:
    IdentifierField (const juce::String& captionText, int captionWidth)
        : HelpfulEditorField<EditorType> (captionText, captionWidth, juce::URL (getWebsiteBaseUrl() + "get-codes"))
    {
    }
};
} // namespace zarn
