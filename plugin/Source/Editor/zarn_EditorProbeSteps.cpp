/*
 * Turns a tab-separated request into one action on the open editor and a text answer. step handles
 * the two queue markers itself and hands the other verbs to run, on the message thread only. run
 * deals first with the verbs that need no single component, then asks find for the target and acts
 * on what it returns. find narrows the search key by key, using matches on each component that
 * forEachShowing visits. Failures travel back as false, with the reason in the shared reply
 * string.
 */
#include "zarn_EditorProbeSteps.h"

#include "Credits/Parts/zarn_ClickableFieldComponent.h"

#include <zarn_cloud/zarn_cloud.h>

#include <cxxabi.h>
#include <cstdlib>
#include <functional>

#if ZARN_EDITOR_PROBE

namespace
{
// Gives the runtime class without its namespace or outer class: a row of the songwriter table
// gives "SongWriterRow", a juce::Label gives "Label". If demangling fails, the raw type name is
// used. The demangled text is allocated with malloc, so it must be released with free, which
// accepts null.
juce::String kindOf (const juce::Component& component)
{
    const auto* mangled = typeid (component).name();
    int status = 0;
    char* readable = abi::__cxa_demangle (mangled, nullptr, nullptr, &status);
    juce::String name (status == 0 && readable != nullptr ? readable : mangled);
    std::free (readable);
    return name.fromLastOccurrenceOf ("::", false, false);
}

// The four general names are tested by cast, so derived classes count too: "Button" matches a
// juce::ImageButton. Other names must equal the component's exact class, so a base class name
// finds nothing there.
bool isOfKind (const juce::Component& component, const juce::String& kind)
{
    if (kind == "Button")
        return dynamic_cast<const juce::Button*> (&component) != nullptr;
    if (kind == "TextEditor")
        return dynamic_cast<const juce::TextEditor*> (&component) != nullptr;
    if (kind == "ComboBox")
        return dynamic_cast<const juce::ComboBox*> (&component) != nullptr;
    if (kind == "Label")
        return dynamic_cast<const juce::Label*> (&component) != nullptr;

    return kindOf (component) == kind;
}

juce::String textOf (const juce::Component& component)
{
    // The first cast that succeeds decides, so the order matters for a component that is more than
    // one of these types.
    if (auto* field = dynamic_cast<const ClickableFieldComponent*> (&component))
        return field->getText();
    if (auto* button = dynamic_cast<const juce::Button*> (&component))
        return button->getButtonText();
    if (auto* label = dynamic_cast<const juce::Label*> (&component))
        return label->getText();
    if (auto* editor = dynamic_cast<const juce::TextEditor*> (&component))
        return editor->getText();
    if (auto* box = dynamic_cast<const juce::ComboBox*> (&component))
        return box->getText();

    return component.getTitle();
}

juce::String placeholderOf (const juce::Component& component)
{
    if (auto* editor = dynamic_cast<const juce::TextEditor*> (&component))
        return editor->getTextToShowWhenEmpty();
    if (auto* box = dynamic_cast<const juce::ComboBox*> (&component))
        return box->getTextWhenNothingSelected();

    return {};
}

/** Every showing component below the root (or every one, hidden too), in the order they are
    painted. */
void forEachShowing (juce::Component& root, const std::function<void (juce::Component&, int depth)>& visit, int depth = 0,
                     bool hiddenToo = false)
{
    for (auto* child : root.getChildren())
    {
        // Skipping a hidden child skips its whole subtree, which loses nothing because a component
        // can't be showing inside a hidden parent.
        if (! hiddenToo && ! child->isShowing())
            continue;

        // A parent is visited before its children and siblings go from back to front. The counted
        // keys depend on this order. The root itself is never visited.
        visit (*child, depth);
        forEachShowing (*child, visit, depth + 1, hiddenToo);
    }
}

bool isKindName (const juce::String& text)
{
    // Keeps ordinary texts out of the special key forms: in "Track #1" the part before the mark is
    // "Track ", whose space rules it out as a kind, so the key is compared as text.
    return text.isNotEmpty() && text.containsOnly ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_");
}

/** "Kind#n" as the kind and the count, when the key has that form. */
bool isCountedKey (const juce::String& key)
{
    // An empty count passes the digit test and later reads as 0, so "Label#" means the same as
    // "Label#0".
    return key.containsChar ('#') && isKindName (key.upToLastOccurrenceOf ("#", false, false))
        && key.fromLastOccurrenceOf ("#", false, false).containsOnly ("0123456789");
}

/** Whether the component matches the key: "Kind#" (counted by the caller), "Kind@x,y,w,h" or
    any of its texts. */
bool matches (const juce::Component& component, const juce::String& key)
{
    if (key.endsWithChar ('#') && isKindName (key.dropLastCharacters (1)))
        return isOfKind (component, key.dropLastCharacters (1));

    // "Label@5,8,188,28" needs a label with exactly those bounds in its parent. If the kind or the
    // bounds differ, the key is still tried as plain text below, so a text containing "@" can be
    // found.
    if (const auto kind = key.upToFirstOccurrenceOf ("@", false, false); key.containsChar ('@') && isKindName (kind) && isOfKind (component, kind))
    {
        const auto numbers = juce::StringArray::fromTokens (key.fromFirstOccurrenceOf ("@", false, false), ",", "");

        if (numbers.size() == 4
            && component.getBounds() == juce::Rectangle<int> (numbers[0].getIntValue(), numbers[1].getIntValue(), numbers[2].getIntValue(), numbers[3].getIntValue()))
            return true;
    }

    // Comparison is exact and case-sensitive. Without the empty test, an empty key would match a
    // component that merely has no ID.
    return key.isNotEmpty()
        && (component.getComponentID() == key || component.getName() == key || component.getTitle() == key
            || textOf (component) == key || placeholderOf (component) == key);
}
} // namespace

EditorProbeSteps::EditorProbeSteps (juce::AudioProcessor& owner) : processor (owner) {}

bool EditorProbeSteps::step (const char* request, char* answer, int answerSize)
{
    juce::String reply;
    bool done = false;
    const auto verb = juce::String::fromUTF8 (request).upToFirstOccurrenceOf ("\t", false, false);

    if (verb == "post")
    {
        // Numbers start at 1, so a "ran" answer of 0 means that no marker has run yet. If "post"
        // answers 3, the host repeats "ran" until it reads 3.
        const auto number = ++markers->posted;

        // Posted again when it runs: what the messages before it posted runs before the second.
        done = juce::MessageManager::callAsync ([shared = markers, number] {
            juce::MessageManager::callAsync ([shared, number] { shared->ran = number; });
        });
        reply = done ? juce::String (number) : juce::String ("the message queue is gone");
    }
    else if (verb == "ran")
    {
        reply = juce::String (markers->ran.load());
        done = true;
    }
    else if (! juce::MessageManager::getInstance()->isThisTheMessageThread())
        reply = "not on the message thread";
    else
        done = run (juce::StringArray::fromTokens (juce::String::fromUTF8 (request), "\t", ""), reply);

    // The size includes the terminating null, so 8 bytes hold at most 7 bytes of text. Without a
    // buffer only the answer is lost: the step has already run and its result is still returned.
    if (answer != nullptr && answerSize > 0)
        reply.copyToUTF8 (answer, (size_t) answerSize);

    return done;
}

juce::Component* EditorProbeSteps::find (const juce::String& target, juce::String& reply)
{
    auto* editor = processor.getActiveEditor();

    if (editor == nullptr)
    {
        reply = "no editor is open";
        return nullptr;
    }

    // "screen > key > key ...": each key is looked for below the one before it.
    juce::StringArray keys;

    // Split by hand because fromTokens breaks at single characters and would cut keys at their
    // spaces. "A > B#1 > C" gives the keys A, B#1 and C.
    for (auto rest = target;;)
    {
        if (! rest.contains (" > "))
        {
            keys.add (rest);
            break;
        }

        keys.add (rest.upToFirstOccurrenceOf (" > ", false, false));
        rest = rest.fromFirstOccurrenceOf (" > ", false, false);
    }

    juce::Component* found = editor;

    // With several keys the first must be the ID of a direct child of the editor. A lone key is
    // searched for through all showing screens instead.
    if (keys.size() > 1)
    {
        found = editor->findChildWithID (keys[0]);
        keys.remove (0);

        if (found == nullptr || ! found->isShowing())
        {
            reply = "no screen " + target.upToFirstOccurrenceOf (" > ", false, false) + " is showing";
            return nullptr;
        }
    }

    for (const auto& key : keys)
    {
        // An empty key stays where the search is: an empty target gives the editor, and "A > "
        // gives screen A itself.
        if (key.isEmpty())
            continue;

        // "Label#2" becomes the key "Label#" with 2 wanted, so two matches are passed over and the
        // third is taken. An uncounted key takes the first match.
        const bool counted = isCountedKey (key);
        const int wanted = counted ? key.fromLastOccurrenceOf ("#", false, false).getIntValue() : 0;
        const auto keyToMatch = counted ? key.upToLastOccurrenceOf ("#", true, false) : key;
        juce::Component* match = nullptr;
        int seen = 0;

        forEachShowing (*found, [&] (juce::Component& component, int) {
            // The walk can't be stopped early, so the null test keeps later components from
            // replacing the match. seen rises only for components that match.
            if (match == nullptr && matches (component, keyToMatch) && seen++ == wanted)
                match = &component;
        });

        if (match == nullptr)
        {
            reply = "nothing showing matches " + target;
            return nullptr;
        }

        found = match;
    }

    return found;
}

bool EditorProbeSteps::run (const juce::StringArray& words, juce::String& reply)
{
    // juce::StringArray gives an empty string for an index past its end, so a missing target reads
    // as empty and find answers with the editor.
    const auto& verb = words[0];

    // Handled before the editor is looked up, so the services can be redirected while no window is
    // open.
    if (verb == "service")
    {
        if (words.size() < 2)
        {
            zarn::ApiEndpoints::clearTestOverride();
            return true;
        }

        zarn::ApiEndpoints endpoints;
        endpoints.siteBaseUrl = words[1];
        // The paths are appended as they are, so the address has to end in a slash.
        endpoints.storageBaseUrl = words[1] + "storage/";
        endpoints.splitSheetGatewayUrl = words[1] + "split-sheets/";

        if (zarn::ApiEndpoints::setTestOverride (endpoints))
            return true;

        reply = "not a loopback address: " + words[1];
        return false;
    }

    auto* editor = processor.getActiveEditor();

    if (editor == nullptr)
    {
        reply = "no editor is open";
        return false;
    }

    if (verb == "screens")
    {
        juce::StringArray shown;

        // Only direct children with an ID are listed, so the message component, whose ID is empty,
        // is left out even while visible.
        for (auto* child : editor->getChildren())
            if (child->isVisible() && child->getComponentID().isNotEmpty())
                shown.add (child->getComponentID());

        reply = shown.joinIntoString (",");
        return true;
    }

    if (verb == "shot")
    {
        juce::File file (words[1]);
        // juce::FileOutputStream appends to an existing file, so an old picture has to go first.
        file.deleteFile();
        juce::FileOutputStream stream (file);
        const auto image = editor->createComponentSnapshot (editor->getLocalBounds());

        if (stream.openedOk() && juce::PNGImageFormat().writeImageToStream (image, stream))
            return true;

        reply = "could not write " + words[1];
        return false;
    }

    // The verbs below all act on one component. When none is found, find has already put the
    // reason in reply.
    auto* component = find (words[1], reply);

    if (component == nullptr)
        return false;

    if (verb == "tree" || verb == "all")
    {
        juce::StringArray lines;

        forEachShowing (
            *component, [&] (juce::Component& c, int depth) {
                const auto b = c.getBounds();
                // The kind and the bounds after "@" are written in the form a "Kind@x,y,w,h" key
                // takes, so they can be copied into a target.
                lines.add (juce::String::repeatedString ("  ", depth) + kindOf (c) + " id=" + c.getComponentID().quoted() + " name="
                           + c.getName().quoted() + " text=" + textOf (c).quoted() + " placeholder=" + placeholderOf (c).quoted()
                           + " @" + juce::String (b.getX()) + "," + juce::String (b.getY()) + "," + juce::String (b.getWidth()) + ","
                           + juce::String (b.getHeight()) + (c.isEnabled() ? "" : " disabled") + (c.isShowing() ? "" : " hidden"));
            },
            0, verb == "all");

        reply = lines.joinIntoString ("\n");
        return true;
    }

    if (verb == "text")
    {
        reply = textOf (*component);
        return true;
    }

    if (verb == "click")
    {
        auto* button = dynamic_cast<juce::Button*> (component);

        if (button == nullptr || ! button->isEnabled())
        {
            reply = words[1] + (button == nullptr ? " is not a button" : " is disabled");
            return false;
        }

        // triggerClick only posts the click, so the step returns before the button's handler has
        // run. A "post" marker sent afterwards shows when it has.
        button->triggerClick();
        return true;
    }

    if (verb == "type")
    {
        auto* box = dynamic_cast<juce::TextEditor*> (component);

        if (box == nullptr || ! box->isEnabled() || box->isReadOnly())
        {
            reply = words[1] + " takes no typing";
            return false;
        }

        box->grabKeyboardFocus();
        // Selecting everything makes the insertion replace the old text. The new text is a single
        // word of the request, so it can't contain a tab.
        box->selectAll();
        box->insertTextAtCaret (words[2]);
        return true;
    }

    if (verb == "key")
    {
        const auto key = juce::KeyPress::createFromDescription (words[2]);

        if (! key.isValid() || ! component->isEnabled())
        {
            reply = "no key " + words[2] + " for " + words[1];
            return false;
        }

        component->grabKeyboardFocus();
        // Calls the component directly, so the key doesn't pass on to its parents, and the step
        // succeeds even if the component ignores it.
        component->keyPressed (key);
        return true;
    }

    if (verb == "choose")
    {
        auto* box = dynamic_cast<juce::ComboBox*> (component);

        // A target that isn't a combo box, or is disabled, ends the loop at once and gets the same
        // answer as a missing item. Of items with equal text, the first is chosen.
        for (int i = 0; box != nullptr && box->isEnabled() && i < box->getNumItems(); ++i)
        {
            if (box->getItemText (i) == words[2])
            {
                // The synchronous notification runs the box's listeners before the step returns,
                // unlike a click.
                box->setSelectedId (box->getItemId (i), juce::sendNotificationSync);
                return true;
            }
        }

        reply = words[1] + " offers no " + words[2];
        return false;
    }

    reply = "no step " + verb;
    return false;
}

#endif
