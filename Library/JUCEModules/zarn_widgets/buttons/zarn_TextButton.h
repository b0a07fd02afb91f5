#pragma once

namespace zarn
{
/** The toolkit's text button, base of the coloured buttons. */
class TextButton : public juce::TextButton
{
public:
    using juce::TextButton::TextButton;
};
} // namespace zarn
