#pragma once

namespace zarn
{
/**
    A one-line search box with a magnifying-glass button at its left edge. Clicking the icon or
    pressing Return runs onSearchClicked.
*/
template <typename EditorType>
class SearchField : public EditorType, private juce::TextEditor::Listener
{
public:
    SearchField()
        : EditorType (false, 16.0f),
          icon (getEmbeddedSvgText ("MagnifyingGlass.svg"), {}, {}, false)
    {
        this->addAndMakeVisible (icon);
        icon.onClick = [this] {
            if (onSearchClicked != nullptr)
                onSearchClicked();
        };

        this->addListener (this);
        this->setBorder ({ 5, 35, 1, 3 });
    }

    ~SearchField() override
    {
        this->removeListener (this);
    }

    /** Runs when the icon is clicked or Return is pressed. */
    std::function<void()> onSearchClicked;

    SvgButton& getIcon() noexcept { return icon; }

    void resized() override
    {
        EditorType::resized();
        auto side = juce::jmin (this->getWidth(), this->getHeight());
        icon.setBounds (3, 3, juce::jmax (0, side - 6), juce::jmax (0, this->getHeight() - 6));
    }

private:
    void textEditorReturnKeyPressed (juce::TextEditor&) override
    {
        icon.triggerClick();
    }

    SvgButton icon;
};

/**
    Wraps a control and, while it holds a filter value, surrounds it with a purple glow. The
    control sits 3 pixels in from every side to leave room for the glow.
*/
template <typename ControlType>
class GlowingComponent : public juce::Component
{
public:
    template <typename... Args>
    explicit GlowingComponent (Args&&... args)
        : component (std::forward<Args> (args)...)
    {
        addAndMakeVisible (component);
    }

    ~GlowingComponent() override = default;

    /** Turns the glow on or off, then lets the subclass recolour the control. */
    void updateGlow (bool glowing)
    {
        if (glowing)
        {
            if (glow == nullptr)
                glow = std::make_unique<juce::DropShadower> (juce::DropShadow (Palette::accentPurple, 6, { 0, 0 }));

            glow->setOwner (&component);
        }
        else
        {
            glow.reset();
        }

        setGlowing (glowing);
    }

    bool isGlowing() const noexcept { return glow != nullptr; }

    void resized() override
    {
        component.setBounds (3, 3, juce::jmax (0, getWidth() - 6), juce::jmax (0, getHeight() - 6));
    }

    ControlType component;

protected:
    virtual void setGlowing (bool) {}

private:
    std::unique_ptr<juce::DropShadower> glow;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlowingComponent)
};
} // namespace zarn
