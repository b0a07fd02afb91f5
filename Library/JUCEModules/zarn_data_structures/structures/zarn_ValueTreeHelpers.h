#pragma once

namespace zarn::ValueTreeHelpers
{
//==============================================================================
// Element paths: "/"-separated tag names below a start element (the start element's own tag is
// not part of the path). A "/" inside a double-quoted stretch does not split. Tags are compared
// ignoring case and the first matching child is taken at every level, without backtracking.

/** The element the path leads to, or nullptr when the path is empty, the start element is null
    or a component has no matching child. */
juce::XmlElement* getChildByPath (const juce::XmlElement* start, const juce::String& path);

/** Walks the path, appending an element where an inner component has no match, and always appends
    a new element for the last component. Returns that new element; nullptr for an empty path or a
    null start element. */
juce::XmlElement* getOrCreateChildByPath (juce::XmlElement* start, const juce::String& path);

/** All text inside the element the path leads to; an empty string when there is none. */
juce::String getTextByPath (const juce::XmlElement* start, const juce::String& path);

/** Appends a new element for the path (see getOrCreateChildByPath) holding the text as a text
    node. Does nothing for an empty path. */
void addTextByPath (juce::XmlElement* start, const juce::String& path, const juce::String& text);

/** Appends a child element with the tag to the parent, holding the text as a text node, and
    returns it. */
juce::XmlElement* addChildWithText (juce::XmlElement& parent, const juce::String& tagName, const juce::String& text);

/** Appends the children after the parent's own, in order, taking ownership. Costs one step per
    child of the parent, where appending them one by one walks all earlier siblings each time. */
void appendChildren (juce::XmlElement& parent, std::vector<std::unique_ptr<juce::XmlElement>> children);

/** All text inside the first child whose tag matches, ignoring case; an empty string when none. */
juce::String getChildText (const juce::XmlElement* parent, const juce::String& tagName);

/** The first child whose tag matches ignoring case, or a new child with that tag appended to the
    parent. */
juce::XmlElement* getOrCreateChild (juce::XmlElement& parent, const juce::String& tagName);

/** One entry per child node, in document order: its tag name (empty for a text node) and its
    text. A later child with the same tag replaces the value of the earlier entry in place. */
juce::NamedValueSet getChildTexts (const juce::XmlElement* parent);

//==============================================================================
/** A copy of the tree's properties in property order; empty for an invalid tree. */
juce::NamedValueSet getProperties (const juce::ValueTree& tree);

/** A new JSON object with one member per property of the tree, in property order, each value as
    stored. Children are not included. An invalid tree gives an empty object. */
juce::var getPropertiesAsJSON (const juce::ValueTree& tree);

/** Sets every member of the JSON object whose value is primitive on the tree (no undo manager;
    only values that differ are written). A value that is not an object changes nothing. */
void setPropertiesFromJSON (juce::ValueTree& tree, const juce::var& json);

/** Sets every property of the tree to void, keeping names and order (no undo manager). */
void clearPropertyValues (juce::ValueTree& tree);

/** True when the target's property is missing, equal to a void value (empty text, 0, false) or
    has an empty text form. */
bool isPropertyUnset (const juce::ValueTree& target, const juce::Identifier& name);

/** For each property of the source, in order: when the target's property of that name is unset
    (see isPropertyUnset) the source's value is set on the target through the undo manager.
    Properties already filled in the target, and those the source lacks, stay. */
void copyNonEmptyProperties (const juce::ValueTree& source, juce::ValueTree& target, juce::UndoManager* undoManager);

/** True when some descendant of the tree (not the tree itself) has the property with that value. */
bool hasChildWithPropertyRecursive (const juce::ValueTree& tree, const juce::Identifier& property, const juce::var& value);

/** Like hasChildWithPropertyRecursive with the flag; without it only direct children count. */
bool hasChildWithProperty (const juce::ValueTree& tree, const juce::Identifier& property, const juce::var& value, bool recursive);

/** True when the text form of any property value of the tree or of a descendant contains the
    text, ignoring case. An empty text matches any tree that has a property somewhere. */
bool containsTextRecursive (const juce::ValueTree& tree, const juce::String& text);

/** True for 32-bit integers, floating-point numbers, booleans and strings. */
bool isPrimitiveValue (const juce::var& value);

/** Deep copies of one model tree, made many times over (a reader's new entities). A copy of
    more than 26 properties reserves half as many again, over 1 KiB at 27, and blocks of that
    size take the allocator's slow path, which gathers up all the small blocks freed so far
    each time; copies made here copy up to 26 properties at once and set the rest (up to 40)
    one by one into the room that leaves. The copies are equal to createCopy's, properties in
    the same order. */
class TreeCopies
{
public:
    explicit TreeCopies (const juce::ValueTree& model);

    juce::ValueTree make() const;

private:
    juce::ValueTree model, firstProperties;
};
} // namespace zarn::ValueTreeHelpers
