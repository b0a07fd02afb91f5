/*
 * Walks the component tree for text editors, then flushes the pending text of each: a label's
 * editor by closing it, another by reading its text value.
 */
namespace zarn
{
namespace
{
void collectTextEditors (juce::Component& component, juce::Array<juce::Component::SafePointer<juce::TextEditor>>& found)
{
    if (auto* editor = dynamic_cast<juce::TextEditor*> (&component))
        found.add (editor);

    for (auto* child : component.getChildren())
        collectTextEditors (*child, found);
}
} // namespace

void TypedText::commitWithin (juce::Component& root)
{
    // Collected first: a label deletes its editor when it takes the text.
    juce::Array<juce::Component::SafePointer<juce::TextEditor>> editors;
    collectTextEditors (root, editors);

    for (auto& editor : editors)
    {
        // Committing an earlier editor may have deleted this one, which nulls its SafePointer.
        if (editor == nullptr)
            continue;

        if (auto* label = dynamic_cast<juce::Label*> (editor->getParentComponent());
            label != nullptr && label->getCurrentTextEditor() == editor.getComponent())
        {
            label->hideEditor (false);
            continue;
        }

        // The getter is called for its side effect: it first writes pending text into the value.
        editor->getTextValue();
    }
}
} // namespace zarn
