#pragma once

namespace zarn
{
/**
    A captioned row with an add (plus) or remove (trash) icon as high as the row, placed 35
    pixels left of the caption's right end. Subclasses place their body in layoutBody.
*/
class DynamicField : public juce::Component
{
public:
    DynamicField (const juce::String& captionText, bool removable, int captionWidth);
    ~DynamicField() override;

    std::function<void()> onAdd;
    std::function<void()> onRemove;

    Label& getCaption() noexcept { return caption; }
    SvgButton& getCurrentButton() noexcept { return *currentButton; }
    bool isRemovable() const noexcept { return currentButton == removeButton.get(); }

    void resized() override;

protected:
    /** Receives the area right of the caption; empty by default. */
    virtual void layoutBody (juce::Rectangle<int> area);

private:
    Label caption;
    int captionWidth = 0;
    std::unique_ptr<SvgButton> addButton, removeButton;
    SvgButton* currentButton = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DynamicField)
};
} // namespace zarn
