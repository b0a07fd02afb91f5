#pragma once

#include "Credits/Parts/zarn_ClickableFieldComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Checks of what a plug-in screen shows at its fixed size: text drawn whole (or cut with an
    ellipsis) at a readable size, and controls that overlap neither each other nor their
    parent's edge. */
namespace zarn::test::screens
{
/** Renders like the software renderer and keeps, for each glyph drawn, its box in the
    coordinates of the painting component, the height it was drawn at and whether it is a
    full stop (an ellipsis is three of them). */
class GlyphRecorder : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    struct Glyph
    {
        juce::Rectangle<float> box;
        float height = 0.0f;
        bool fullStop = false;
    };

    explicit GlyphRecorder (const juce::Image& image) : juce::LowLevelGraphicsSoftwareRenderer (image) {}

    void drawGlyph (int glyphNumber, const juce::AffineTransform& transform) override
    {
        const auto font = getFont();
        juce::Path outline;

        if (auto typeface = font.getTypefacePtr())
            typeface->getOutlineForGlyph (glyphNumber, outline);

        juce::Array<int> stops;
        juce::Array<float> offsets;
        font.getGlyphPositions (".", stops, offsets);

        const auto scale = juce::AffineTransform::scale (font.getHeight() * font.getHorizontalScale(), font.getHeight());
        glyphs.add ({ outline.getBoundsTransformed (scale.followedBy (transform)), font.getHeight(),
                      ! stops.isEmpty() && stops[0] == glyphNumber });
        juce::LowLevelGraphicsSoftwareRenderer::drawGlyph (glyphNumber, transform);
    }

    void drawImage (const juce::Image& image, const juce::AffineTransform& transform) override
    {
        images.add (image.getBounds().toFloat().transformedBy (transform));
        juce::LowLevelGraphicsSoftwareRenderer::drawImage (image, transform);
    }

    /** A picture filled with the current colour (an icon drawn in one colour). */
    void clipToImageAlpha (const juce::Image& image, const juce::AffineTransform& transform) override
    {
        images.add (image.getBounds().toFloat().transformedBy (transform));
        juce::LowLevelGraphicsSoftwareRenderer::clipToImageAlpha (image, transform);
    }

    juce::Array<Glyph> glyphs;
    juce::Array<juce::Rectangle<float>> images;
};

/** The text a component says it shows: a label's, a button's or a clickable field's. Empty
    for others. */
inline juce::String shownText (juce::Component& component)
{
    if (auto* field = dynamic_cast<ClickableFieldComponent*> (&component))
        return field->getText();

    if (auto* label = dynamic_cast<juce::Label*> (&component))
        return label->isBeingEdited() ? juce::String() : label->getText();

    if (auto* button = dynamic_cast<juce::Button*> (&component))
        return button->getButtonText();

    return {};
}

/**
    The texts below the root that a person could not read: each shown component's own painting
    (text boxes excepted, they scroll) is recorded, and it is reported when a glyph reaches out
    of the component (cut at its edge), is drawn smaller than the readable height, or when the
    component draws fewer glyphs than its text has without ending them with an ellipsis; and when
    a picture it draws (an icon) reaches out of it.
*/
inline juce::StringArray findCutOrSmallText (juce::Component& root, float readableHeight)
{
    juce::StringArray found;
    // Twice the root's size, so what is drawn past its right or bottom edge is drawn too.
    juce::Image image (juce::Image::ARGB, juce::jmax (1, 2 * root.getWidth()), juce::jmax (1, 2 * root.getHeight()), true);

    std::function<void (juce::Component&)> visit = [&] (juce::Component& c) {
        // Text boxes scroll their text; what lies wholly outside the root waits to slide in.
        if (! c.isVisible() || dynamic_cast<juce::TextEditor*> (&c) != nullptr
            || ! root.getLocalBounds().intersects (root.getLocalArea (&c, c.getLocalBounds())))
            return;

        GlyphRecorder recorder (image);
        {
            juce::Graphics g (recorder);
            g.setOrigin (root.getLocalPoint (&c, juce::Point<int>()));
            c.paint (g);
            c.paintOverChildren (g);
        }

        const auto text = shownText (c);
        const auto name = juce::String (typeid (c).name()) + " \"" + text + "\" " + c.getBounds().toString();
        const auto bounds = c.getLocalBounds().toFloat().expanded (1.5f);

        for (const auto& glyph : recorder.glyphs)
        {
            if (! glyph.box.isEmpty() && ! bounds.contains (glyph.box))
            {
                found.add (name + ": a glyph at " + glyph.box.toString() + " is cut at the edge");
                break;
            }
        }

        for (const auto& picture : recorder.images)
        {
            if (! picture.isEmpty() && ! bounds.contains (picture))
            {
                found.add (name + ": a picture at " + picture.toString() + " is cut at the edge");
                break;
            }
        }

        for (const auto& glyph : recorder.glyphs)
        {
            if (glyph.height < readableHeight)
            {
                found.add (name + ": drawn " + juce::String (glyph.height, 1) + " high");
                break;
            }
        }

        const auto expected = text.removeCharacters (" \t\r\n").length();
        const auto& glyphs = recorder.glyphs;
        const auto endsWithEllipsis = glyphs.size() >= 3 && glyphs.getLast().fullStop && glyphs[glyphs.size() - 2].fullStop
            && glyphs[glyphs.size() - 3].fullStop;

        if (text.isNotEmpty() && ! glyphs.isEmpty() && glyphs.size() < expected && ! endsWithEllipsis)
            found.add (name + ": " + juce::String (glyphs.size()) + " of " + juce::String (expected) + " glyphs drawn, no ellipsis");

        for (auto* child : c.getChildren())
            visit (*child);
    };

    visit (root);
    return found;
}

/** Where a label's text is drawn, in its parent's coordinates: its glyphs' box. */
inline juce::Rectangle<int> drawnTextArea (juce::Label& label)
{
    juce::Image image (juce::Image::ARGB, juce::jmax (1, label.getWidth()), juce::jmax (1, label.getHeight()), true);
    GlyphRecorder recorder (image);
    {
        juce::Graphics g (recorder);
        static_cast<juce::Component&> (label).paint (g);
    }

    juce::Rectangle<float> area;

    for (const auto& glyph : recorder.glyphs)
        area = area.isEmpty() ? glyph.box : area.getUnion (glyph.box);

    return area.getSmallestIntegerContainer() + label.getPosition();
}

/** Whether the component is, or holds, something a person reads or uses: a button, a text box,
    a drop-down list, a label with text or a list. A text button without text draws nothing of
    its own: it is the click area of what lies under it. */
inline bool isControl (juce::Component& c)
{
    if (auto* button = dynamic_cast<juce::TextButton*> (&c))
        return button->getButtonText().isNotEmpty();

    if (dynamic_cast<juce::Button*> (&c) != nullptr || dynamic_cast<juce::TextEditor*> (&c) != nullptr
        || dynamic_cast<juce::ComboBox*> (&c) != nullptr || dynamic_cast<juce::Viewport*> (&c) != nullptr)
        return true;

    if (auto* label = dynamic_cast<juce::Label*> (&c))
        return label->getText().trim().isNotEmpty();

    for (auto* child : c.getChildren())
        if (child->isVisible() && isControl (*child))
            return true;

    return false;
}

/**
    The shown controls below the root that overlap a sibling control or reach past their
    parent's edge (the root's edge is the window's); a label overlaps where its text is drawn. A control that covers its whole parent (a
    popup, an overlay) and one wholly outside it (waiting to slide in) is not compared; the
    rows inside a list may reach past what the list shows, as they scroll. The framework's own
    widgets are not looked into.
*/
inline juce::StringArray findOverlappingControls (juce::Component& root)
{
    juce::StringArray found;

    const auto describe = [] (juce::Component& c) {
        const auto text = shownText (c);
        return juce::String (typeid (c).name()) + (text.isNotEmpty() ? " \"" + text + "\"" : juce::String()) + " "
            + c.getBounds().toString();
    };

    // A label takes the room its text is drawn in; anything else its bounds.
    const auto area = [] (juce::Component& c) {
        auto* label = dynamic_cast<juce::Label*> (&c);
        return label != nullptr ? drawnTextArea (*label) : c.getBounds();
    };

    std::function<void (juce::Component&, bool)> visit = [&] (juce::Component& parent, bool scrolls) {
        juce::Array<juce::Component*> controls;

        for (auto* child : parent.getChildren())
        {
            if (! child->isVisible() || child->getBounds().isEmpty() || ! parent.getLocalBounds().intersects (child->getBounds())
                || child->getBounds().contains (parent.getLocalBounds()) || ! isControl (*child))
                continue;

            if (! scrolls && ! parent.getLocalBounds().contains (child->getBounds()))
                found.add (describe (*child) + " reaches past the edge of " + describe (parent));

            for (auto* other : controls)
                if (area (*other).intersects (area (*child)))
                    found.add (describe (*other) + " overlaps " + describe (*child));

            controls.add (child);
        }

        for (auto* child : parent.getChildren())
        {
            if (! child->isVisible())
                continue;

            if (auto* viewport = dynamic_cast<juce::Viewport*> (child))
            {
                if (auto* content = viewport->getViewedComponent())
                    visit (*content, true);
            }
            else if (dynamic_cast<juce::Button*> (child) == nullptr && dynamic_cast<juce::TextEditor*> (child) == nullptr
                     && dynamic_cast<juce::ComboBox*> (child) == nullptr && dynamic_cast<juce::Label*> (child) == nullptr)
            {
                visit (*child, false);
            }
        }
    };

    visit (root, false);
    return found;
}
} // namespace zarn::test::screens
