#pragma once

namespace zarn
{
/**
    Typed text waits in the juce::TextEditor it was typed into until that editor is left: a
    field's box then writes it to the value it is bound to, a label's box hands it to the label.
    Every editing control keeps its typed text in such a box, so committing every box under a
    component commits every control there, whatever its kind.
*/
struct TypedText
{
    /** Hands the typed text of every text editor under the component (itself included) on, as
        leaving each editor would; a label's editor closes. */
    static void commitWithin (juce::Component& root);
};
} // namespace zarn
