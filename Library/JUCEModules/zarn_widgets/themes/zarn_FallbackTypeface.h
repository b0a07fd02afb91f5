#pragma once

namespace zarn
{
/**
    A typeface that draws each character with the first of its faces that has it: its own font
    first, then the installed fonts of wide coverage listed by fallbackFontFiles (Greek, Hebrew,
    Arabic, CJK, emoji). A character none of them has is drawn by its own font, as before.
    Glyph numbers are the characters' codes, as in the framework's own typefaces.
*/
class FallbackTypeface final : public juce::Typeface
{
public:
    /** A typeface on the font data (copied) with the installed fallbacks behind it. */
    static juce::Typeface::Ptr create (const void* fontData, size_t fontDataSize);

    /** The fallback font files, in the order they are asked; those missing are skipped. */
    static juce::StringArray fallbackFontFiles();

    ~FallbackTypeface() override;

    /** Whether one of the faces, its own or a fallback, has the character. */
    bool canDraw (juce::juce_wchar character) const;

    float getAscent() const override;
    float getDescent() const override;
    float getHeightToPointsFactor() const override;
    float getStringWidth (const juce::String& text) override;
    void getGlyphPositions (const juce::String& text, juce::Array<int>& glyphs, juce::Array<float>& xOffsets) override;
    bool getOutlineForGlyph (int glyphNumber, juce::Path& path) override;
    juce::EdgeTable* getEdgeTableForGlyph (int glyphNumber, const juce::AffineTransform& transform, float fontHeight) override;

    struct Face;
    using Faces = std::vector<std::shared_ptr<Face>>;

private:
    FallbackTypeface (std::shared_ptr<Face> own);

    /** The face that draws the character: its own unless only a fallback has it. */
    juce::Typeface* faceFor (juce::juce_wchar character) const;

    /** Calls the action for each run of characters that one face draws. */
    void forEachRun (const juce::String& text, const std::function<void (juce::Typeface&, const juce::String&)>& action) const;

    std::shared_ptr<Face> own;
    std::shared_ptr<const Faces> fallbacks;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FallbackTypeface)
};
} // namespace zarn
