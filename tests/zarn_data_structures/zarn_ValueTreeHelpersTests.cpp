// Element paths, property copies and searches of the value-tree helpers.

#include <gtest/gtest.h>

#include <zarn_data_structures/zarn_data_structures.h>

#include "zarn_TestSupport.h"

using namespace zarn;

namespace
{
// Gives null when the text is not well-formed. The caller owns the tree, and the elements found in
// it live only as long as the root does.
std::unique_ptr<juce::XmlElement> parse (const char* text)
{
    return juce::parseXML (juce::String (text));
}

juce::String describe (const juce::XmlElement* element)
{
    if (element == nullptr)
        return "none";

    // The "n" attribute tells apart elements that share a tag, so a case can say which of two was
    // found.
    return element->getTagName() + ":" + element->getStringAttribute ("n");
}
} // namespace

TEST (ValueTreeHelpersPaths, GetChildByPath)
{
    // Only the second A holds a B, and only the first holds a C, which shows which A a path goes
    // through.
    const auto root = parse (R"(<Root>
        <A n="1"><C n="c1"/></A>
        <A n="2"><B n="b2"/></A>
        <PartyList n="pl"><Party n="p1"/><Party n="p2"/></PartyList>
        <X n="x"><Y n="y"><Z n="z"/></Y></X>
    </Root>)");

    struct Case
    {
        const char* path;
        const char* expected;
    };

    const Case cases[] = {
        { "", "none" },
        { "A", "A:1" },
        { "A/B", "none" }, // first A only, no backtracking to the second
        { "A/C", "C:c1" },
        { "PartyList/Party", "Party:p1" },
        { "partylist/PARTY", "Party:p1" }, // tags ignore case
        { "X/Y/Z", "Z:z" },
        { "X//Z", "none" },
        { "\"X/Y\"", "none" }, // one quoted component
        { "Root", "none" }, // the start element is not part of the path
        { "Missing/Party", "none" },
    };

    // Each component takes the first child with that tag and goes on from there. "A/B" enters the
    // first A, finds no B and ends with nothing. An empty component, as in "X//Z", matches no
    // element.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.path);
        EXPECT_EQ (describe (ValueTreeHelpers::getChildByPath (root.get(), c.path)), c.expected);
    }

    EXPECT_EQ (ValueTreeHelpers::getChildByPath (nullptr, "A"), nullptr);
}

TEST (ValueTreeHelpersPaths, TextsByPath)
{
    const auto root = parse (R"(<Root><A>one<B>two</B></A><A>three</A><Empty/></Root>)");

    // The text of nested elements is included, so the first A gives "one" and "two" together. The
    // second A adds nothing.
    EXPECT_EQ (ValueTreeHelpers::getTextByPath (root.get(), "A"), "onetwo");
    EXPECT_EQ (ValueTreeHelpers::getTextByPath (root.get(), "a/b"), "two");
    EXPECT_EQ (ValueTreeHelpers::getTextByPath (root.get(), "Nothing"), "");
    EXPECT_EQ (ValueTreeHelpers::getTextByPath (root.get(), ""), "");
    EXPECT_EQ (ValueTreeHelpers::getChildText (root.get(), "a"), "onetwo");
    // A missing child and an empty one both read as "", so the text alone can't tell them apart.
    EXPECT_EQ (ValueTreeHelpers::getChildText (root.get(), "Nothing"), "");
    EXPECT_EQ (ValueTreeHelpers::getChildText (root.get(), "Empty"), "");
}

TEST (ValueTreeHelpersPaths, CreatingByPath)
{
    juce::XmlElement root ("Root");

    // Steps on the way are reused, but the last component is always created anew. Two calls with
    // "A/B" therefore leave one A holding two B elements.
    auto* first = ValueTreeHelpers::getOrCreateChildByPath (&root, "A/B");
    auto* second = ValueTreeHelpers::getOrCreateChildByPath (&root, "A/B");

    ASSERT_NE (first, nullptr);
    ASSERT_NE (second, nullptr);
    EXPECT_NE (first, second);
    EXPECT_EQ (root.getNumChildElements(), 1);
    EXPECT_EQ (root.getChildElement (0)->getNumChildElements(), 2);
    EXPECT_EQ (root.getChildElement (0)->getChildElement (1), second);

    // Without a path or a start element nothing is created and the result is null, so callers with
    // either in doubt must check it.
    EXPECT_EQ (ValueTreeHelpers::getOrCreateChildByPath (&root, ""), nullptr);
    EXPECT_EQ (ValueTreeHelpers::getOrCreateChildByPath (nullptr, "A"), nullptr);

    ValueTreeHelpers::addTextByPath (&root, "FileHeader/FileId", "F1");
    // The parent is found ignoring case, so this text joins the existing FileHeader, which keeps
    // its spelling, instead of opening a second header.
    ValueTreeHelpers::addTextByPath (&root, "fileheader/FileId", "F2");
    ValueTreeHelpers::addTextByPath (&root, "", "ignored");
    // A and FileHeader are the only children: the empty path before this added nothing, not even
    // its text.
    EXPECT_EQ (root.getNumChildElements(), 2);
    EXPECT_EQ (root.getChildByName ("FileHeader")->toString (juce::XmlElement::TextFormat().withoutHeader().singleLine()),
               "<FileHeader><FileId>F1</FileId><FileId>F2</FileId></FileHeader>");

    // Unlike the last component of a path, a single child is reused when it exists, here ignoring
    // case. Only "New" is created, as the third child.
    auto* existing = ValueTreeHelpers::getOrCreateChild (root, "a");
    EXPECT_EQ (existing, root.getChildElement (0));
    auto* created = ValueTreeHelpers::getOrCreateChild (root, "New");
    EXPECT_EQ (created, root.getChildElement (2));

    auto* withText = ValueTreeHelpers::addChildWithText (root, "Note", "hello");
    EXPECT_EQ (withText->getAllSubText(), "hello");
    EXPECT_EQ (root.getChildElement (root.getNumChildElements() - 1), withText);
}

TEST (ValueTreeHelpersPaths, AppendChildrenKeepsAllInOrder)
{
    juce::XmlElement parent ("p");
    ValueTreeHelpers::addChildWithText (parent, "first", "1");
    // A loose text is a child node as well, so the appended elements have to go behind it and not
    // just behind the last element.
    parent.addTextElement ("loose text");

    std::vector<std::unique_ptr<juce::XmlElement>> children;

    for (auto* tag : { "a", "b", "c" })
        children.push_back (std::make_unique<juce::XmlElement> (tag));

    // An empty entry is skipped and must not cut the list short or end up in the tree.
    children.push_back (nullptr);
    // The parent takes ownership of the elements, so the vector is moved in and not used again.
    ValueTreeHelpers::appendChildren (parent, std::move (children));
    // One more child after the append shows that the chain was left properly linked, as it has to
    // land behind "c".
    parent.createNewChildElement ("last");

    juce::StringArray order;

    for (auto* child : parent.getChildIterator())
        order.add (child->isTextElement() ? "text:" + child->getText() : child->getTagName());

    EXPECT_EQ (order.joinIntoString (","), "first,text:loose text,a,b,c,last");

    juce::XmlElement empty ("e");
    ValueTreeHelpers::appendChildren (empty, {});
    EXPECT_EQ (empty.getNumChildElements(), 0);
}

TEST (ValueTreeHelpersPaths, ChildTexts)
{
    const auto root = parse (R"(<Root><A>1</A><B>2<I>x</I></B><A>3</A></Root>)");
    // Tags that repeat share one entry: the later text wins but the first position stays, so A
    // comes first with "3". Nested text counts here too, which makes B "2x".
    const auto texts = ValueTreeHelpers::getChildTexts (root.get());

    ASSERT_EQ (texts.size(), 2);
    EXPECT_EQ (texts.getName (0).toString(), "A");
    EXPECT_EQ (texts.getValueAt (0).toString(), "3");
    EXPECT_EQ (texts.getName (1).toString(), "B");
    EXPECT_EQ (texts.getValueAt (1).toString(), "2x");
    EXPECT_EQ (ValueTreeHelpers::getChildTexts (nullptr).size(), 0);
}

//==============================================================================
TEST (ValueTreeHelpersProperties, CopyNonEmptyProperties)
{
    struct Case
    {
        const char* name;
        juce::var target;
        bool overwritten;
    };

    // What counts as empty depends on the type: false, 0 and 0.0 may be overwritten, but the
    // strings "0" and "No" are real content and stay.
    const Case cases[] = {
        { "false", false, true },
        { "int 0", 0, true },
        { "double 0", 0.0, true },
        { "empty string", "", true },
        { "void", juce::var(), true },
        { "string 0", "0", false },
        { "No", "No", false },
        { "true", true, false },
        { "text", "kept", false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        juce::ValueTree source ("S");
        source.setProperty ("p", "from source", nullptr);
        source.setProperty ("missing", "", nullptr);

        juce::ValueTree target ("T");
        target.setProperty ("p", c.target, nullptr);
        // A property the source doesn't have must come through the copy unchanged.
        target.setProperty ("own", "stays", nullptr);

        ValueTreeHelpers::copyNonEmptyProperties (source, target, nullptr);

        if (c.overwritten)
            EXPECT_EQ (target["p"].toString(), "from source");
        else
            EXPECT_EQ (target["p"], c.target);

        EXPECT_TRUE (target.hasProperty ("missing")) << "an empty source value is copied too";
        EXPECT_EQ (target["own"].toString(), "stays");
    }
}

TEST (ValueTreeHelpersProperties, CopyNonEmptyPropertiesUsesTheUndoManager)
{
    juce::UndoManager undo;
    juce::ValueTree source ("S");
    source.setProperty ("a", "1", nullptr);
    juce::ValueTree target ("T");

    ValueTreeHelpers::copyNonEmptyProperties (source, target, &undo);
    EXPECT_EQ (target["a"].toString(), "1");
    // The property did not exist before, so undoing removes it altogether rather than leaving it
    // empty.
    undo.undo();
    EXPECT_FALSE (target.hasProperty ("a"));

    // An invalid tree has nowhere to keep properties, so the copy leaves it as it is.
    juce::ValueTree invalid;
    ValueTreeHelpers::copyNonEmptyProperties (source, invalid, nullptr);
    EXPECT_FALSE (invalid.isValid());
}

TEST (ValueTreeHelpersProperties, PropertiesAsJsonAndBack)
{
    juce::ValueTree tree ("T");
    tree.setProperty ("b", "text", nullptr);
    tree.setProperty ("a", 3, nullptr);
    tree.appendChild (juce::ValueTree ("Child").setProperty ("c", 1, nullptr), nullptr);

    // Only the tree's own properties are written, in the order they were set. The child and its
    // "c" are left out.
    EXPECT_EQ (juce::JSON::toString (ValueTreeHelpers::getPropertiesAsJSON (tree), true), R"({"b": "text", "a": 3})");
    // An invalid tree gives an object without members rather than a void value, so the result can
    // be used as an object either way.
    EXPECT_EQ (juce::JSON::toString (ValueTreeHelpers::getPropertiesAsJSON ({}), true), "{}");
    EXPECT_EQ (ValueTreeHelpers::getProperties ({}).size(), 0);

    auto json = juce::JSON::fromString (R"({"i": 1, "s": "x", "arr": [1], "nothing": null, "d": 2.5, "flag": true})");
    // The cast binds before the shift, so the value is computed in 64 bits and lies far beyond the
    // range of an int.
    json.getDynamicObject()->setProperty ("big", (juce::int64) 1 << 40);

    juce::ValueTree target ("T");
    ValueTreeHelpers::setPropertiesFromJSON (target, json);
    // Of the seven members four arrive: "i", "s", "d" and "flag". The array, the null and the
    // 64-bit number are passed over, in line with isPrimitiveValue.
    EXPECT_EQ (target.getNumProperties(), 4);
    EXPECT_EQ ((int) target["i"], 1);
    EXPECT_EQ (target["s"].toString(), "x");
    EXPECT_TRUE (target.hasProperty ("d"));
    EXPECT_TRUE (target.hasProperty ("flag"));
    EXPECT_FALSE (target.hasProperty ("big"));
    EXPECT_FALSE (target.hasProperty ("arr"));

    // A value that is no object changes nothing, and the four properties from before remain.
    ValueTreeHelpers::setPropertiesFromJSON (target, juce::var ("not an object"));
    EXPECT_EQ (target.getNumProperties(), 4);

    // Clearing empties the values but keeps the names and their order, so there are still four
    // properties, all of them now void where they held a value.
    ValueTreeHelpers::clearPropertyValues (target);
    EXPECT_EQ (target.getNumProperties(), 4);
    EXPECT_EQ (target.getPropertyName (0).toString(), "i");
    EXPECT_TRUE (target["s"].isVoid());
}

TEST (ValueTreeHelpersProperties, SetPropertiesFromJsonNotifiesOnlyChanges)
{
    struct Counter : juce::ValueTree::Listener
    {
        int changes = 0;
        void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override { ++changes; }
    };

    juce::ValueTree tree ("T");
    // Set before the listener is added, so this change is not counted.
    tree.setProperty ("s", "x", nullptr);
    Counter counter;
    tree.addListener (&counter);

    // "s" already holds "x" and causes no call. Only the new "t" does, which makes one change.
    ValueTreeHelpers::setPropertiesFromJSON (tree, juce::JSON::fromString (R"({"s": "x", "t": "y"})"));
    EXPECT_EQ (counter.changes, 1);
    // The counter is declared after the tree and destroyed before it, so it has to be taken off
    // while it still exists.
    tree.removeListener (&counter);
}

TEST (ValueTreeHelpersSearch, ChildWithProperty)
{
    juce::ValueTree root ("Root");
    root.setProperty ("id", "self", nullptr);
    juce::ValueTree child ("Child");
    child.setProperty ("id", "child", nullptr);
    juce::ValueTree grandChild ("GrandChild");
    grandChild.setProperty ("id", "grand", nullptr);
    child.appendChild (grandChild, nullptr);
    root.appendChild (child, nullptr);

    struct Case
    {
        const char* value;
        bool direct;
        bool recursive;
    };

    // The search looks at what lies below the tree it is given, not at that tree itself. "self"
    // sits on the root and is therefore not found, even recursively.
    const Case cases[] = { { "child", true, true }, { "grand", false, true }, { "self", false, false }, { "none", false, false } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.value);
        EXPECT_EQ (ValueTreeHelpers::hasChildWithProperty (root, "id", c.value, false), c.direct);
        EXPECT_EQ (ValueTreeHelpers::hasChildWithProperty (root, "id", c.value, true), c.recursive);
        // The separate recursive function has to agree with the flag set to true.
        EXPECT_EQ (ValueTreeHelpers::hasChildWithPropertyRecursive (root, "id", c.value), c.recursive);
    }
}

TEST (ValueTreeHelpersSearch, ContainsTextRecursive)
{
    juce::ValueTree participant ("P");
    juce::ValueTree roles ("L");
    juce::ValueTree role ("R");
    role.setProperty ("name", "Joanna", nullptr);
    roles.appendChild (role, nullptr);
    participant.appendChild (roles, nullptr);

    // The text is found two levels down, inside "Joanna" and regardless of case.
    EXPECT_TRUE (ValueTreeHelpers::containsTextRecursive (participant, "ANN"));
    // An empty text is part of every property value, so one property anywhere below is enough.
    EXPECT_TRUE (ValueTreeHelpers::containsTextRecursive (participant, ""));
    EXPECT_FALSE (ValueTreeHelpers::containsTextRecursive (participant, "bob"));

    juce::ValueTree empty ("E");
    empty.appendChild (juce::ValueTree ("C"), nullptr);
    // Without any property there is no value to compare, so even the empty text is not found.
    EXPECT_FALSE (ValueTreeHelpers::containsTextRecursive (empty, ""));
    EXPECT_FALSE (ValueTreeHelpers::containsTextRecursive (juce::ValueTree ("E"), ""));
}

TEST (ValueTreeHelpersSearch, PrimitiveValues)
{
    EXPECT_TRUE (ValueTreeHelpers::isPrimitiveValue (1));
    EXPECT_TRUE (ValueTreeHelpers::isPrimitiveValue (1.5));
    EXPECT_TRUE (ValueTreeHelpers::isPrimitiveValue (false));
    EXPECT_TRUE (ValueTreeHelpers::isPrimitiveValue ("s"));
    // The type decides, not the size of the value: a 64-bit 1 is refused although it would fit an
    // int.
    EXPECT_FALSE (ValueTreeHelpers::isPrimitiveValue ((juce::int64) 1));
    EXPECT_FALSE (ValueTreeHelpers::isPrimitiveValue (juce::var()));
    EXPECT_FALSE (ValueTreeHelpers::isPrimitiveValue (juce::Array<juce::var>()));
    EXPECT_FALSE (ValueTreeHelpers::isPrimitiveValue (juce::var (new juce::DynamicObject())));
}

TEST (ValueTreeHelpersCopies, CopiesEqualTheModelInOrderAtEverySize)
{
    // Below, at and past the number copied at once, at and past the room it leaves.
    for (const int count : { 0, 3, 26, 27, 32, 40, 41 })
    {
        SCOPED_TRACE (count);
        juce::ValueTree model ("Model");

        // Texts and numbers alternate, so the copies have to handle both kinds of value.
        for (int i = 0; i < count; ++i)
            model.setProperty ("p" + juce::String (i), i % 2 == 0 ? juce::var ("text " + juce::String (i)) : juce::var (i), nullptr);

        // A child with a property and a child of its own, next to an empty one, makes the copies
        // go below the top level.
        juce::ValueTree child ("Child");
        child.setProperty ("c", "inner", nullptr);
        child.appendChild (juce::ValueTree ("Grandchild"), nullptr);
        model.appendChild (child, nullptr);
        model.appendChild (juce::ValueTree ("Empty"), nullptr);

        // One TreeCopies is made from the model, and each call to make() gives another tree from
        // it.
        const ValueTreeHelpers::TreeCopies copies (model);
        auto copy = copies.make();

        ASSERT_TRUE (copy.isEquivalentTo (model));
        ASSERT_EQ (copy.getNumProperties(), count);

        // Names are compared one by one because JUCE's comparison of property sets accepts another
        // order as equal.
        for (int i = 0; i < count; ++i)
            EXPECT_EQ (copy.getPropertyName (i), model.getPropertyName (i)) << i;

        // Each copy stands alone: a change to it reaches neither the model nor the next copy.
        copy.setProperty ("p0", "changed", nullptr);
        copy.getChild (0).setProperty ("c", "changed", nullptr);
        // Made after the first copy was changed, at the top and in a child, so any node shared
        // between them would show here.
        const auto next = copies.make();
        EXPECT_TRUE (next.isEquivalentTo (model));
        EXPECT_EQ (model.getChild (0)["c"].toString(), "inner");
        // ValueTree compares by identity: two trees are equal only when they refer to the same
        // node, so this asks for separate children with equal content.
        EXPECT_NE (next.getChild (0), copy.getChild (0));
    }
}

TEST (JsonHelpers, SetLeafProperties)
{
    // Null members are filled in, also in objects nested directly in other objects, as "b" shows.
    // Arrays are left alone, including the objects inside them, so both nulls under "d" stay.
    auto json = juce::JSON::fromString (R"({"a": null, "b": {"c": null, "e": 1}, "d": [null, {"f": null}]})");
    JsonHelpers::setLeafProperties (json, "");

    EXPECT_EQ (juce::JSON::toString (json, true), R"({"a": "", "b": {"c": "", "e": 1}, "d": [null, {"f": null}]})");

    // A value without members comes through unchanged.
    juce::var notObject (3);
    JsonHelpers::setLeafProperties (notObject, "");
    EXPECT_EQ ((int) notObject, 3);
}

TEST (ValueTreeBackedObject, SharesTreeAndConvertsToJson)
{
    juce::ValueTree tree ("Thing");
    tree.setProperty ("x", 1, nullptr);
    tree.appendChild (juce::ValueTree ("Child"), nullptr);

    ValueTreeBackedObject object (tree, nullptr);
    // Copying the object copies the reference to the tree and not its content, so a change through
    // one is seen through the other.
    ValueTreeBackedObject copy (object);
    EXPECT_EQ (copy.tree, tree);
    // The JSON holds the properties alone, and the child does not appear in it.
    EXPECT_EQ (juce::JSON::toString (copy.toJson(), true), R"({"x": 1})");
}
