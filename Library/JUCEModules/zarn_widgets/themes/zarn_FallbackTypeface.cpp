/*
 * Splits text into runs by the first font that has each character, then measures and draws each
 * run with that font. Each Face pairs a FreeType face, asked only which characters exist, with a
 * JUCE typeface that does the drawing. The fallback faces are loaded through ResourceCache and
 * shared between typefaces, so lookups on a face take its lock. Layout goes through forEachRun,
 * while outlines find their face again from the glyph number, so both depend on faceFor giving the
 * same answer for a character.
 */
#include <ft2build.h>
#include FT_FREETYPE_H

namespace zarn
{
namespace
{
// No installed font comes near this; anything larger is not read.
constexpr juce::int64 maximumFontFileSize = 64 * 1024 * 1024;

FT_Library freeTypeLibrary()
{
    // Made once and kept until exit, so that no face outlives it.
    static const FT_Library library = [] {
        // If FreeType fails to start, the null is kept and not retried; Face::load then returns
        // null for every font.
        FT_Library made = nullptr;
        return FT_Init_FreeType (&made) == 0 ? made : nullptr;
    }();

    return library;
}
} // namespace

/** One font: its bytes, a FreeType face on them to ask which characters it has, and the
    framework's typeface that draws it. */
struct FallbackTypeface::Face
{
    // FreeType reads these bytes in place and does not copy them, so they must stay unchanged for
    // as long as the face is open.
    juce::MemoryBlock data;
    FT_Face face = nullptr;
    juce::Typeface::Ptr typeface;
    // One FreeType face must not be used by two threads at once, and a fallback Face can serve
    // several typefaces.
    juce::CriticalSection lock;

    static std::shared_ptr<Face> load (juce::MemoryBlock bytes)
    {
        auto made = std::make_shared<Face>();
        // The bytes move in before the face is opened, so that FreeType's pointer refers to the
        // block this object keeps.
        made->data = std::move (bytes);

        if (auto* library = freeTypeLibrary();
            library == nullptr
            || FT_New_Memory_Face (library, static_cast<const FT_Byte*> (made->data.getData()), (FT_Long) made->data.getSize(), 0, &made->face) != 0)
        {
            // Null tells the destructor that there is no face to close.
            made->face = nullptr;
            return nullptr;
        }

        made->typeface = juce::Typeface::createSystemTypefaceFor (made->data.getData(), made->data.getSize());
        return made->typeface != nullptr ? made : nullptr;
    }

    ~Face()
    {
        // The destructor body runs before the members are destroyed, so the face closes while its
        // bytes still exist.
        if (face != nullptr)
            FT_Done_Face (face);
    }

    bool has (juce::juce_wchar character) const
    {
        const juce::ScopedLock sl (lock);
        // FreeType returns glyph index 0 for a character the font does not map.
        return FT_Get_Char_Index (face, (FT_ULong) character) != 0;
    }
};

namespace
{
// Loaded once while the resource cache is held; each typeface keeps those it was made with.
std::shared_ptr<const FallbackTypeface::Faces> fallbackFaces()
{
    return ResourceCache::get ("zarn.fonts.fallbacks", [] {
        FallbackTypeface::Faces loaded;

        for (const auto& path : FallbackTypeface::fallbackFontFiles())
        {
            const juce::File file (path);

            // The size is checked before reading; a file of exactly 67,108,864 bytes still passes.
            if (! file.existsAsFile() || file.getSize() > maximumFontFileSize)
                continue;

            juce::MemoryBlock bytes;

            if (file.loadFileAsData (bytes))
                if (auto face = FallbackTypeface::Face::load (std::move (bytes)))
                    loaded.push_back (std::move (face));
        }

        return std::make_shared<const FallbackTypeface::Faces> (std::move (loaded));
    });
}
} // namespace

juce::StringArray FallbackTypeface::fallbackFontFiles()
{
    // DejaVu Sans draws Greek, Hebrew and Arabic in a face close to ours; Unifont has the rest
    // of the basic plane (CJK among it), its upper part the emoji.
    return { "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/opentype/unifont/unifont.otf",
             "/usr/share/fonts/opentype/unifont/unifont_upper.otf" };
}

juce::Typeface::Ptr FallbackTypeface::create (const void* fontData, size_t fontDataSize)
{
    auto own = Face::load (juce::MemoryBlock (fontData, fontDataSize));

    // A font FreeType cannot open still gets a plain JUCE typeface, but without fallbacks.
    if (own == nullptr)
        return juce::Typeface::createSystemTypefaceFor (fontData, fontDataSize);

    return new FallbackTypeface (std::move (own));
}

// The base class is initialised first, so it reads the name and style before ownFace is moved
// from.
FallbackTypeface::FallbackTypeface (std::shared_ptr<Face> ownFace)
    : juce::Typeface (ownFace->typeface->getName(), ownFace->typeface->getStyle()),
      own (std::move (ownFace)),
      fallbacks (fallbackFaces())
{
}

FallbackTypeface::~FallbackTypeface() = default;

// The pointer belongs to a Face held by this object, so it must not be kept longer than this
// typeface.
juce::Typeface* FallbackTypeface::faceFor (juce::juce_wchar character) const
{
    if (own->has (character))
        return own->typeface.get();

    for (const auto& fallback : *fallbacks)
        if (fallback->has (character))
            return fallback->typeface.get();

    return own->typeface.get();
}

// faceFor cannot answer this, since it also returns the own face for a character that no face has.
bool FallbackTypeface::canDraw (juce::juce_wchar character) const
{
    if (own->has (character))
        return true;

    for (const auto& fallback : *fallbacks)
        if (fallback->has (character))
            return true;

    return false;
}

// If only a fallback has the third character of four, the calls are: own face with the first two,
// fallback with the third, own face with the fourth.
void FallbackTypeface::forEachRun (const juce::String& text,
                                   const std::function<void (juce::Typeface&, const juce::String&)>& action) const
{
    auto start = text.getCharPointer();
    juce::Typeface* runFace = nullptr;

    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        // Remembered before getAndAdvance moves on, because a new run starts at this character,
        // not after it.
        const auto here = p;
        auto* face = faceFor (p.getAndAdvance());

        if (face != runFace && runFace != nullptr)
        {
            action (*runFace, juce::String (start, here));
            start = here;
        }

        runFace = face;
    }

    // The loop reports a run only when the face changes, so the last one is sent here. Empty text
    // leaves runFace null and makes no call.
    if (runFace != nullptr)
        action (*runFace, juce::String (start, text.getCharPointer().findTerminatingNull()));
}

float FallbackTypeface::getAscent() const { return own->typeface->getAscent(); }

float FallbackTypeface::getDescent() const { return own->typeface->getDescent(); }

float FallbackTypeface::getHeightToPointsFactor() const { return own->typeface->getHeightToPointsFactor(); }

float FallbackTypeface::getStringWidth (const juce::String& text)
{
    float width = 0.0f;
    forEachRun (text, [&] (juce::Typeface& face, const juce::String& run) { width += face.getStringWidth (run); });
    return width;
}

void FallbackTypeface::getGlyphPositions (const juce::String& text, juce::Array<int>& glyphs, juce::Array<float>& xOffsets)
{
    xOffsets.add (0.0f);
    float x = 0.0f;

    forEachRun (text, [&] (juce::Typeface& face, const juce::String& run) {
        juce::Array<int> runGlyphs;
        juce::Array<float> runOffsets;
        face.getGlyphPositions (run, runGlyphs, runOffsets);

        for (int i = 0; i < runGlyphs.size(); ++i)
        {
            glyphs.add (runGlyphs[i]);
            xOffsets.add (x + runOffsets[i + 1]);
        }

        x += runOffsets.isEmpty() ? 0.0f : runOffsets.getLast();
    });
}

bool FallbackTypeface::getOutlineForGlyph (int glyphNumber, juce::Path& path)
{
    // The glyph number is the character code, 65 for A, so the face can be found again without
    // remembering the run.
    return faceFor ((juce::juce_wchar) glyphNumber)->getOutlineForGlyph (glyphNumber, path);
}

juce::EdgeTable* FallbackTypeface::getEdgeTableForGlyph (int glyphNumber, const juce::AffineTransform& transform, float fontHeight)
{
    return faceFor ((juce::juce_wchar) glyphNumber)->getEdgeTableForGlyph (glyphNumber, transform, fontHeight);
}
} // namespace zarn
