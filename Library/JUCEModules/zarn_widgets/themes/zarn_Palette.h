#pragma once

namespace zarn
{
/**
    The design's colours by name. Themes set colour ids from these and widgets draw with them;
    write a colour here once rather than as a literal where it is used.
*/
struct Palette
{
    // The palette's main colours.
    static inline const juce::Colour accentPurple { 0xff8500d1 };
    static inline const juce::Colour darkText { 0xff333434 };
    static inline const juce::Colour lightGrey { 0xffe9e9e9 };
    static inline const juce::Colour white { 0xffffffff };
    static inline const juce::Colour transparent { 0x00000000 };

    // Further colours the themes and widgets use.
    static inline const juce::Colour transparentWhite { 0x00ffffff };
    static inline const juce::Colour black { 0xff000000 };
    static inline const juce::Colour errorRed { 0xffff0000 };
    static inline const juce::Colour buttonBlack { 0xff1c1c1c };
    static inline const juce::Colour darkButton { 0xff272727 };
    static inline const juce::Colour alertOutline { 0xff343434 };
    static inline const juce::Colour charcoal { 0xff3a3a3a };
    static inline const juce::Colour darkButtonOn { 0xff484848 };
    static inline const juce::Colour darkGrey { 0xff555555 };
    static inline const juce::Colour darkField { 0xff616161 };
    static inline const juce::Colour midGrey { 0xff777777 };
    static inline const juce::Colour grey { 0xff808080 };
    static inline const juce::Colour dividerGrey { 0xffa1a1a1 };
    static inline const juce::Colour trackGrey { 0xffa8a8a8 };
    static inline const juce::Colour outlineGrey { 0xffc2c2c2 };
    static inline const juce::Colour hintGrey { 0xffd3d3d3 };
    static inline const juce::Colour paleText { 0xffeff0f1 };
    static inline const juce::Colour paleButtonText { 0xfff1f2f2 };
    static inline const juce::Colour selectionBlue { 0xff91cefa };
    static inline const juce::Colour fadedGrey { 0xb2777777 };
    static inline const juce::Colour avatarGrey { 0xff9a9a9a };
    static inline const juce::Colour shadedRow { 0xffededed };
    static inline const juce::Colour evenRow { 0xfff5f5f5 };
    static inline const juce::Colour plainRow { 0xfff6f5f6 };
    static inline const juce::Colour paleLilac { 0xfff7eefc };
    static inline const juce::Colour linkBlue { 0xff0c3aef };
    static inline const juce::Colour darkRed { 0xff8b0000 };
    static inline const juce::Colour darkGreen { 0xff006400 };

    static inline const juce::Colour purpleTint { 0x408500d1 };
    static inline const juce::Colour greyTint { 0x80555555 };

    // Shades: over what lies behind a pop-up, a dropped file, a window's overlay or a pop-over;
    // a sort arrow; a dragged component's shadow.
    static inline const juce::Colour popupShade { 0x80000000 };
    static inline const juce::Colour dropShade { 0xb2000000 };
    static inline const juce::Colour windowShade { 0xcc000000 };
    static inline const juce::Colour deepShade { 0xd9000000 };
    static inline const juce::Colour arrowShade { 0x99000000 };
    static inline const juce::Colour dragShadow { 0x90000000 };

    /** A widget's colour id as its theme set it: on the component or an ancestor first, then on
        the component's look-and-feel; the fallback when neither has it (any other theme). */
    static juce::Colour find (const juce::Component& component, int colourId, juce::Colour fallback)
    {
        for (auto* c = &component; c != nullptr; c = c->getParentComponent())
            if (c->isColourSpecified (colourId))
                return c->findColour (colourId);

        auto& lookAndFeel = component.getLookAndFeel();
        return lookAndFeel.isColourSpecified (colourId) ? lookAndFeel.findColour (colourId) : fallback;
    }
};
} // namespace zarn
