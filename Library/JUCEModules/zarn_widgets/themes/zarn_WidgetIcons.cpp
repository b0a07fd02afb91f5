/*
 * Holds the icons as SVG text: two chevrons with a fixed colour, and a question mark built per
 * call.
 */
namespace zarn::WidgetIcons
{
// A filled closed outline, not a stroke: it rises to the tip at y 0, then returns along an inner
// edge peaking at y 62.
const char* const upChevronSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 320.10001 206.68755">)"
    R"(<path fill="#ab1aff" d="M0 176.7 L160.05 0 L320.1 176.7 L290.1 206.69 L160.05 62 L30 206.69 Z"/></svg>)";

const char* const downChevronSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 319.89999 206.60001">)"
    R"(<path fill="#ab1aff" d="M0 29.9 L159.95 206.6 L319.9 29.9 L289.9 0 L159.95 144.6 L30 0 Z"/></svg>)";

juce::String questionMarkSvg (const juce::String& fill)
{
    // The colour is inserted unescaped into the ring's stroke, the hook's stroke and the dot's
    // fill, so it must not contain quotes.
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">)"
           R"(<circle cx="12" cy="12" r="10" fill="none" stroke=")"
        + fill + R"(" stroke-width="2"/>)"
                 R"(<path fill="none" stroke=")"
        + fill + R"(" stroke-width="2.2" stroke-linecap="round" )"
                 R"(d="M9.1 9.2 C9.1 7.4 10.4 6.3 12.1 6.3 C13.8 6.3 15 7.4 15 8.9 C15 10.9 12.1 11.2 12.1 13.6"/>)"
                 R"(<circle cx="12.1" cy="17.3" r="1.4" fill=")"
        + fill + R"("/></svg>)";
}
} // namespace zarn::WidgetIcons
