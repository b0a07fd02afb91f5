#pragma once

#include <zarn_widgets/zarn_widgets.h>

namespace zarn::test
{
/**
    The texts below the component that a person could not read whole: a shown label or text
    button whose text needs more room than its box gives (a label may wrap over the lines its
    height holds and squash to its minimum horizontal scale, as the framework draws it, but a
    text with a line break is never squashed; a button's text takes one line, or two when the button is high enough; a combo box's hint
    shows while nothing is chosen). Each entry names the
    component's class, its text and the sizes. Components inside a viewport count whole: they
    can be scrolled to.
*/
inline juce::StringArray findTextThatDoesNotFit (juce::Component& root)
{
    juce::StringArray found;

    const auto describe = [] (juce::Component& c, const juce::String& text, float needW, float needH, juce::Rectangle<int> box) {
        return juce::String (typeid (c).name()) + " \"" + text + "\" needs " + juce::String (juce::roundToInt (needW)) + "x"
            + juce::String (juce::roundToInt (needH)) + " in " + juce::String (box.getWidth()) + "x" + juce::String (box.getHeight());
    };

    // The lines the text takes at the width, words kept whole; the widest line's width (a space
    // that ends a line shows nothing, and may reach past the width).
    const auto layOut = [] (const juce::Font& font, const juce::String& text, float width) {
        juce::GlyphArrangement glyphs;
        glyphs.addJustifiedText (font, text, 0.0f, 0.0f, juce::jmax (1.0f, width), juce::Justification::left);
        juce::Array<float> baselines;

        for (int i = 0; i < glyphs.getNumGlyphs(); ++i)
            baselines.addIfNotAlreadyThere (glyphs.getGlyph (i).getBaselineY());

        return std::pair<int, float> { baselines.size(), glyphs.getBoundingBox (0, -1, false).getWidth() };
    };

    std::function<void (juce::Component&)> visit = [&] (juce::Component& c) {
        if (! c.isVisible())
            return;

        if (auto* label = dynamic_cast<juce::Label*> (&c); label != nullptr && ! label->isBeingEdited())
        {
            const auto text = label->getText().trim();

            if (text.isNotEmpty())
            {
                const auto font = label->getLookAndFeel().getLabelFont (*label);
                const auto box = label->getBorderSize().subtractedFrom (label->getLocalBounds());
                // A text with a line break is laid out wrapped in its font, never squashed.
                const auto scale = text.containsAnyOf ("\r\n")  ? 1.0f
                    : label->getMinimumHorizontalScale() > 0.0f ? label->getMinimumHorizontalScale()
                                                                : 0.7f;
                const auto lines = juce::jmax (1, (int) ((float) box.getHeight() / font.getHeight()));
                const auto [taken, widest] = layOut (font, text, (float) box.getWidth() / scale);

                if ((float) box.getHeight() + 1.0f < font.getHeight() * 0.8f || taken > lines
                    || widest > (float) box.getWidth() / scale + 1.0f)
                    found.add (describe (c, text, font.getStringWidthFloat (text), font.getHeight(), box));
            }
        }
        else if (auto* button = dynamic_cast<juce::TextButton*> (&c))
        {
            const auto text = button->getButtonText().trim();

            if (text.isNotEmpty())
            {
                const auto font = button->getLookAndFeel().getTextButtonFont (*button, button->getHeight());
                const auto lines = button->getHeight() >= 2.0f * font.getHeight() ? 2 : 1;
                const auto width = (float) button->getWidth() - 4.0f;
                const auto [taken, widest] = layOut (font, text, width);

                if ((float) button->getHeight() + 1.0f < font.getHeight() * 0.8f || taken > lines || widest > width + 1.0f)
                    found.add (describe (c, text, font.getStringWidthFloat (text), font.getHeight(), button->getLocalBounds()));
            }
        }

        else if (auto* box = dynamic_cast<juce::ComboBox*> (&c); box != nullptr && box->getSelectedId() == 0)
        {
            // The hint shown while nothing is chosen, beside the arrow.
            const auto text = box->getTextWhenNothingSelected().trim();
            const auto font = box->getLookAndFeel().getComboBoxFont (*box);

            if (text.isNotEmpty()
                && (box->getWidth() <= 0 || box->getWidth() < zarn::comboBoxWidthForText (*box, font.getStringWidthFloat (text))))
                found.add (describe (c, text, font.getStringWidthFloat (text), font.getHeight(), box->getLocalBounds()));
        }

        for (auto* child : c.getChildren())
            visit (*child);
    };

    visit (root);
    return found;
}

/**
    The controls below the component (labels, buttons, combo boxes, text boxes) that a person sees
    cut or covered: one that reaches out of its parent, one with no room at all, two sibling
    controls that overlap, and a control that a sibling drawn over it covers. Each entry names the control's class, its text and its bounds.
    A one-line text box whose text needs more than its width is cut too. A control's own parts
    are not looked into; a viewport's content counts whole.
*/
inline juce::StringArray findControlsCutOrOverlapping (juce::Component& root)
{
    juce::StringArray found;

    const auto isControl = [] (juce::Component& c) {
        return dynamic_cast<juce::Label*> (&c) != nullptr || dynamic_cast<juce::Button*> (&c) != nullptr
            || dynamic_cast<juce::ComboBox*> (&c) != nullptr || dynamic_cast<juce::TextEditor*> (&c) != nullptr;
    };

    const auto describe = [] (juce::Component& c) {
        juce::String text;

        if (auto* label = dynamic_cast<juce::Label*> (&c))
            text = label->getText();
        else if (auto* button = dynamic_cast<juce::Button*> (&c))
            text = button->getButtonText();
        else if (auto* box = dynamic_cast<juce::ComboBox*> (&c))
            text = box->getText().isNotEmpty() ? box->getText() : box->getTextWhenNothingSelected();
        else if (auto* editor = dynamic_cast<juce::TextEditor*> (&c))
            text = editor->getText();

        return juce::String (typeid (c).name()) + " \"" + text + "\" at " + c.getBounds().toString();
    };

    std::function<void (juce::Component&)> visit = [&] (juce::Component& c) {
        // A control's own parts (a button's caption and icon) are its design, not looked into.
        if (! c.isVisible() || (isControl (c) && &c != &root))
            return;

        juce::Array<juce::Component*> controls;

        for (auto* child : c.getChildren())
            if (child->isVisible() && isControl (*child))
                controls.add (child);

        // Siblings later in the list are drawn over those before them.
        for (auto* control : controls)
            for (int j = c.getIndexOfChildComponent (control) + 1; j < c.getNumChildComponents(); ++j)
                if (auto* above = c.getChildComponent (j); above->isVisible() && ! isControl (*above)
                    && above->getBounds().intersects (control->getBounds()))
                    found.add (describe (*control) + " is covered by " + juce::String (typeid (*above).name()) + " at "
                               + above->getBounds().toString());

        for (int i = 0; i < controls.size(); ++i)
        {
            auto& control = *controls[i];

            if (control.getBounds().isEmpty())
                found.add (describe (control) + " has no room in " + describe (c));
            else if (! c.getLocalBounds().contains (control.getBounds()))
                found.add (describe (control) + " is cut by its parent " + juce::String (typeid (c).name()) + " of "
                           + c.getLocalBounds().toString());

            if (auto* editor = dynamic_cast<juce::TextEditor*> (&control); editor != nullptr && ! editor->isMultiLine())
            {
                const auto room = editor->getWidth() - editor->getLeftIndent() - editor->getBorder().getLeftAndRight() - 4;

                if (editor->getFont().getStringWidthFloat (editor->getText()) > (float) room)
                    found.add (describe (control) + " shows its text cut in " + juce::String (room));
            }

            for (int j = i + 1; j < controls.size(); ++j)
                if (control.getBounds().intersects (controls[j]->getBounds()))
                    found.add (describe (control) + " overlaps " + describe (*controls[j]));
        }

        for (auto* child : c.getChildren())
            visit (*child);
    };

    visit (root);
    return found;
}

/**
    The children of a component sized by its content height that reach below that height (its
    layout cuts them, or the page's next row covers them): each named with its bounds when the
    component is laid out at a height that cuts nothing. The component gets its bounds back.
*/
inline juce::StringArray findChildrenBelowContentHeight (zarn::ViewportChild& component)
{
    juce::StringArray found;
    const auto bounds = component.getBounds();
    const auto contentHeight = component.getContentHeight();

    component.setSize (component.getWidth(), 4 * contentHeight + 1000);

    for (auto* child : component.getChildren())
    {
        if (! child->isVisible() || child->getBottom() <= contentHeight)
            continue;

        juce::String caption;

        for (auto* part : child->getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (part); label != nullptr && caption.isEmpty())
                caption = label->getText();

        found.add (juce::String (typeid (*child).name()) + " \"" + caption + "\" at " + child->getBounds().toString()
                   + " below the content height " + juce::String (contentHeight));
    }

    component.setBounds (bounds);
    return found;
}
} // namespace zarn::test
