#pragma once

namespace zarn
{
/** A control with a caption on one side: position 1 caption left, 2 right, 3 above, 4 below
    (any other value gives the caption no area). The caption is caption size pixels wide on the
    left or right, half the height above or below; the control gets the rest less 1 px on its
    left. */
template <typename ControlType>
class ComponentWithLabel : public juce::Component
{
public:
    /** A default-constructed control with the caption given. */
    explicit ComponentWithLabel (const juce::String& captionText, int captionSize_ = 120, int captionPosition_ = 1,
                                 bool captionRequired = false)
        : ComponentWithLabel (std::in_place, captionText, captionSize_, captionPosition_, captionRequired)
    {
    }

    /** The control constructed from the arguments after the caption settings. */
    template <typename... ControlArgs>
    ComponentWithLabel (std::in_place_t, const juce::String& captionText, int captionSize_, int captionPosition_,
                        bool captionRequired, ControlArgs&&... controlArgs)
        : component (std::forward<ControlArgs> (controlArgs)...),
          caption (captionText, captionRequired),
          captionSize (captionSize_),
          captionPosition (captionPosition_)
    {
        addAndMakeVisible (component);
        component.setExplicitFocusOrder (1);
        // The caption keeps no explicit focus order: 0 is what it reports without one.
        addAndMakeVisible (caption);
    }

    ~ComponentWithLabel() override = default;

    /** For a toggle-group control such as the yes/no field: empties its value, then disables
        the whole wrapper, caption and buttons with it; the owner enables it again. */
    void clearAndDisable()
    {
        component.clear();
        setEnabled (false);
    }

    int getCaptionSize() const noexcept { return captionSize; }
    int getCaptionPosition() const noexcept { return captionPosition; }

    void resized() override
    {
        const auto w = getWidth();
        const auto h = getHeight();
        const auto s = juce::jmin (captionSize, w);
        juce::Rectangle<int> rest;

        switch (captionPosition)
        {
            case 1:
                caption.setBounds (0, 0, s, h);
                rest = { s, 0, w - s, h };
                break;
            case 2:
                caption.setBounds (w - s, 0, s, h);
                rest = { 0, 0, w - s, h };
                break;
            case 3:
                caption.setBounds (0, 0, w, h / 2);
                rest = { 0, h / 2, w, h - h / 2 };
                break;
            case 4:
                caption.setBounds (0, h - h / 2, w, h / 2);
                rest = { 0, 0, w, h - h / 2 };
                break;
            default:
                caption.setBounds ({});
                rest = getLocalBounds();
                break;
        }

        const auto d = juce::jmin (1, rest.getWidth());
        component.setBounds (rest.withTrimmedLeft (d));
    }

    ControlType component;
    Label caption;

private:
    int captionSize;
    int captionPosition;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ComponentWithLabel)
};

/** A text editor with a caption, as ComponentWithLabel, and a callback after every text change. */
template <typename EditorType>
class EditorWithLabel : public ComponentWithLabel<EditorType>
{
public:
    EditorWithLabel (const juce::String& captionText, int captionSize_, int captionPosition_ = 1,
                     bool multiLine = false, bool captionRequired = false)
        : ComponentWithLabel<EditorType> (captionText, captionSize_, captionPosition_, captionRequired)
    {
        editor->setMultiLine (multiLine, true);
        editor->onTextChange = [this] {
            if (onTextChange != nullptr)
                onTextChange();
        };
    }

    ~EditorWithLabel() override = default;

    /** Called after every text change of the editor. */
    std::function<void()> onTextChange;

    /** The wrapped editor. */
    EditorType* const editor = &this->component;
};

/** A control with a caption label on its left (or right), no gap; caption width 225 unless given. */
template <typename ControlType, typename CaptionType = Label, typename BaseType = juce::Component>
class Labeled : public BaseType
{
public:
    explicit Labeled (const juce::String& captionText, int captionWidth_ = 225)
        : Labeled (captionText, captionWidth_, std::in_place)
    {
    }

    /** The control constructed from the arguments after the caption width. */
    template <typename... ControlArgs>
    Labeled (const juce::String& captionText, int captionWidth_, std::in_place_t, ControlArgs&&... controlArgs)
        : caption (captionText, false),
          control (std::forward<ControlArgs> (controlArgs)...),
          captionWidth (captionWidth_)
    {
        this->addAndMakeVisible (caption);
        this->addAndMakeVisible (control);
        control.setExplicitFocusOrder (1);
    }

    ~Labeled() override = default;

    void resized() override
    {
        const auto w = this->getWidth();
        const auto h = this->getHeight();
        const auto c = juce::jmin (captionWidth, w);

        if (captionFirst)
        {
            caption.setBounds (0, 0, c, h);
            control.setBounds (c, 0, w - c, h);
        }
        else
        {
            caption.setBounds (w - c, 0, c, h);
            control.setBounds (0, 0, w - c, h);
        }
    }

    CaptionType caption;
    ControlType control;
    int captionWidth;
    bool captionFirst = true;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Labeled)
};
} // namespace zarn
