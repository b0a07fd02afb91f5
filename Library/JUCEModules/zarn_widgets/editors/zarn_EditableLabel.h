#pragma once

namespace zarn
{
/** A label edited in place on a click, which highlights itself and shows a pencil icon at its
    right end while the mouse is over it. */
class EditableLabel : public juce::Label
{
public:
    /** The pencil icon: a grey rounded square with the embedded 44 x 44 pencil picture. It lets
        clicks through to the label. */
    class EditIcon : public juce::Component
    {
    public:
        EditIcon();
        ~EditIcon() override;

        void mouseExit (const juce::MouseEvent&) override;
        void paint (juce::Graphics&) override;

    private:
        juce::Image pencil;
    };

    explicit EditableLabel (const juce::String& name);
    ~EditableLabel() override;

    /** Hover look on (outline FFC2C2C2, background FFE9E9E9, icon shown) or off (the normal
        colours, captured once per run on the first call of any editable label). */
    void setHovered (bool hovered);

    EditIcon& getEditIcon() noexcept { return editIcon; }

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void resized() override;

protected:
    juce::TextEditor* createEditorComponent() override;

private:
    EditIcon editIcon;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditableLabel)
};

/** An editable label with centred text. */
class CentredEditableLabel : public EditableLabel
{
public:
    explicit CentredEditableLabel (const juce::String& name);
};

/** A centred editable label whose editor takes digits only, at most the maximum given. */
class NumericEditableLabel : public CentredEditableLabel
{
public:
    NumericEditableLabel (const juce::String& name, int maximumDigits);
    ~NumericEditableLabel() override;

    int getMaximumDigits() const noexcept { return maximumDigits; }

protected:
    juce::TextEditor* createEditorComponent() override;

private:
    int maximumDigits;
};
} // namespace zarn
