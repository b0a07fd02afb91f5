#pragma once

#include "zarn_TestSupport.h"

#include <zarn_widgets/zarn_widgets.h>

#include <gtest/gtest.h>

namespace zarn::test
{
/** Installs a light theme as the default look-and-feel for the lifetime of a test. */
class LightThemeTest : public ::testing::Test
{
protected:
    void SetUp() override { juce::LookAndFeel::setDefaultLookAndFeel (&theme); }
    void TearDown() override { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

    LightTheme theme;
};

/** Puts the component on the screen as a window of its own: a label opening its editor gives
    the editor the keyboard focus, which only a component on the screen can take. */
inline void showOnScreen (juce::Component& window)
{
    window.addToDesktop (0);
    window.setVisible (true);
}

/** The component painted into an image of its own size. */
inline juce::Image paintComponent (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);
}

/** True when two colours differ by at most the tolerance in every channel. */
inline bool coloursClose (juce::Colour a, juce::Colour b, int tolerance = 2)
{
    return std::abs (a.getRed() - b.getRed()) <= tolerance && std::abs (a.getGreen() - b.getGreen()) <= tolerance
        && std::abs (a.getBlue() - b.getBlue()) <= tolerance && std::abs (a.getAlpha() - b.getAlpha()) <= tolerance;
}
} // namespace zarn::test
