#pragma once

namespace zarn
{
/**
    A combo box that glows, with a purple outline, while a real item is chosen; choosing its
    reset item (which clears it) ends the glow.
*/
template <typename ComboBoxType>
class GlowingComboBox : public GlowingComponent<ComboBoxType>, private juce::ComboBox::Listener
{
public:
    explicit GlowingComboBox (const juce::String& resetText)
        : GlowingComponent<ComboBoxType> (resetText)
    {
        savedOutline = this->component.findColour (juce::ComboBox::outlineColourId);
        savedFocusedOutline = this->component.findColour (juce::ComboBox::focusedOutlineColourId);
        this->component.addListener (this);
    }

    ~GlowingComboBox() override
    {
        this->component.removeListener (this);
    }

protected:
    void setGlowing (bool glowing) override
    {
        this->component.setColour (juce::ComboBox::outlineColourId, glowing ? glowColour : savedOutline);
        this->component.setColour (juce::ComboBox::focusedOutlineColourId, glowing ? glowColour : savedFocusedOutline);
    }

private:
    void comboBoxChanged (juce::ComboBox*) override
    {
        this->updateGlow (this->component.getSelectedId() != 0);
    }

    juce::Colour savedOutline, savedFocusedOutline;
    juce::Colour glowColour { Palette::accentPurple };
};
} // namespace zarn
