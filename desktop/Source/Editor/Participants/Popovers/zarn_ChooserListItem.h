#pragma once

#include <zarn_widgets/zarn_widgets.h>

/**
    One entry of a chooser's list: a light toggle showing its text in dark Roboto on white,
    tinted while it is on. It never takes the keyboard focus.
*/
class ChooserListItem : public zarn::LightToggleButton
{
public:
    /** White button and on colours; labels in Roboto Regular 20. */
    class Theme : public zarn::LightThemeNoOverlay
    {
    public:
        Theme();
        juce::Font getLabelFont (juce::Label&) override;

        /** The caption shows the text; the button draws none of its own. */
        void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}
    };

    explicit ChooserListItem (const juce::String& text);
    ~ChooserListItem() override;

private:
    Theme theme;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChooserListItem)
};

/** A name the profile works under. */
using AliasListItem = ChooserListItem;

/** A studio or publisher the profile names; the subclasses add the field the choice needs. */
class AssociationListItem : public ChooserListItem
{
public:
    using ChooserListItem::ChooserListItem;
};
