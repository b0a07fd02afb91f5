/*
 * Finds, reads and builds XML elements by tag or path, and copies, clears and searches ValueTree
 * properties. The path functions split the path once and then descend one level per component
 * through findChild, so all lookups share its matching rule; the text functions build on them. The
 * property functions walk a tree by index, and the searches recurse into children. TreeCopies
 * prepares its model trees once in the constructor, and make then only reads them.
 */
namespace zarn::ValueTreeHelpers
{
namespace
{
juce::StringArray splitPath (const juce::String& path)
{
    juce::StringArray components;
    // An empty path gives no components, which callers test for. "a//b" gives "a", "" and "b", and
    // the empty one matches no element.
    components.addTokens (path, "/", "\"");
    return components;
}

// Paths ignore case; JUCE's hasTagName asserts on a match that differs in case.
juce::XmlElement* findChild (const juce::XmlElement& parent, const juce::String& tagName)
{
    // Text nodes are skipped because they have no tag to compare.
    for (auto* child : parent.getChildIterator())
        if (! child->isTextElement() && child->getTagName().equalsIgnoreCase (tagName))
            return child;

    return nullptr;
}
} // namespace

juce::XmlElement* getChildByPath (const juce::XmlElement* start, const juce::String& path)
{
    const auto components = splitPath (path);

    if (start == nullptr || components.isEmpty())
        return nullptr;

    // The cast lets a caller with a const start get an element it can change; nothing is changed
    // here.
    auto* element = const_cast<juce::XmlElement*> (start);

    for (const auto& component : components)
    {
        element = findChild (*element, component);

        if (element == nullptr)
            return nullptr;
    }

    return element;
}

juce::XmlElement* getOrCreateChildByPath (juce::XmlElement* start, const juce::String& path)
{
    const auto components = splitPath (path);

    if (start == nullptr || components.isEmpty())
        return nullptr;

    auto* element = start;

    // For "a/b/c" the elements a and b are reused when present, but c is appended each time, so
    // two calls leave two c elements under the same b.
    for (int i = 0; i < components.size() - 1; ++i)
        element = getOrCreateChild (*element, components[i]);

    return element->createNewChildElement (components[components.size() - 1]);
}

juce::String getTextByPath (const juce::XmlElement* start, const juce::String& path)
{
    // A missing element and one without text both give an empty string, so a caller cannot tell
    // them apart.
    if (auto* element = getChildByPath (start, path))
        return element->getAllSubText();

    return {};
}

void addTextByPath (juce::XmlElement* start, const juce::String& path, const juce::String& text)
{
    if (auto* element = getOrCreateChildByPath (start, path))
        element->addTextElement (text);
}

juce::XmlElement* addChildWithText (juce::XmlElement& parent, const juce::String& tagName, const juce::String& text)
{
    // The parent owns the new child, so the returned pointer must not be deleted and lasts no
    // longer than the child does.
    auto* child = parent.createNewChildElement (tagName);
    child->addTextElement (text);
    return child;
}

void appendChildren (juce::XmlElement& parent, std::vector<std::unique_ptr<juce::XmlElement>> children)
{
    // Taking the existing children off the front and prepending all in reverse order touches
    // each child once.
    std::vector<juce::XmlElement*> all;
    // Room for both groups is reserved up front, so no push_back has to allocate while the
    // vector's raw pointers are all that holds the elements.
    all.reserve ((size_t) parent.getNumChildElements() + children.size());

    while (auto* first = parent.getFirstChildElement())
    {
        // false means detach without deleting, since the element goes back in below.
        parent.removeChildElement (first, false);
        all.push_back (first);
    }

    // Null entries are dropped; release hands the others over, so the unique_ptrs do not delete
    // them as well.
    for (auto& child : children)
        if (child != nullptr)
            all.push_back (child.release());

    // With a and b present and c added, c is prepended first, then b, then a, which leaves a, b,
    // c.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        parent.prependChildElement (*it);
}

juce::String getChildText (const juce::XmlElement* parent, const juce::String& tagName)
{
    if (parent != nullptr)
        if (auto* child = findChild (*parent, tagName))
            return child->getAllSubText();

    return {};
}

juce::XmlElement* getOrCreateChild (juce::XmlElement& parent, const juce::String& tagName)
{
    if (auto* child = findChild (parent, tagName))
        return child;

    return parent.createNewChildElement (tagName);
}

juce::NamedValueSet getChildTexts (const juce::XmlElement* parent)
{
    juce::NamedValueSet texts;

    if (parent == nullptr)
        return texts;

    for (auto* child = parent->getFirstChildElement(); child != nullptr; child = child->getNextElement())
    {
        // Text nodes share the empty identifier, so of several only the last one's text remains.
        if (child->isTextElement())
            texts.set (juce::Identifier(), child->getText());
        else
            texts.set (child->getTagName(), child->getAllSubText());
    }

    return texts;
}

//==============================================================================
juce::NamedValueSet getProperties (const juce::ValueTree& tree)
{
    juce::NamedValueSet properties;

    for (int i = 0; i < tree.getNumProperties(); ++i)
    {
        const auto name = tree.getPropertyName (i);
        properties.set (name, tree.getProperty (name));
    }

    return properties;
}

juce::var getPropertiesAsJSON (const juce::ValueTree& tree)
{
    auto* object = new juce::DynamicObject();
    // The var takes a counted reference at once, so object is only borrowed afterwards and needs
    // no delete.
    juce::var json (object);

    for (int i = 0; i < tree.getNumProperties(); ++i)
    {
        const auto name = tree.getPropertyName (i);
        object->setProperty (name, tree.getProperty (name));
    }

    return json;
}

void setPropertiesFromJSON (juce::ValueTree& tree, const juce::var& json)
{
    auto* object = json.getDynamicObject();

    if (object == nullptr)
        return;

    // Arrays, nested objects, null and 64-bit integers are passed over, and a property already on
    // the tree under such a name keeps its value.
    for (const auto& member : object->getProperties())
        if (isPrimitiveValue (member.value))
            tree.setProperty (member.name, member.value, nullptr);
}

void clearPropertyValues (juce::ValueTree& tree)
{
    // Setting void does not remove a property, so the count and the indexes hold throughout the
    // loop.
    for (int i = 0; i < tree.getNumProperties(); ++i)
        tree.setProperty (tree.getPropertyName (i), juce::var(), nullptr);
}

bool isPropertyUnset (const juce::ValueTree& target, const juce::Identifier& name)
{
    if (! target.isValid() || ! target.hasProperty (name))
        return true;

    const auto& value = target.getProperty (name);
    return value == juce::var() || value.toString().isEmpty();
}

void copyNonEmptyProperties (const juce::ValueTree& source, juce::ValueTree& target, juce::UndoManager* undoManager)
{
    // An invalid tree counts as unset for each name, so without this check the loop would try to
    // write where there is no tree.
    if (! target.isValid())
        return;

    for (int i = 0; i < source.getNumProperties(); ++i)
    {
        const auto name = source.getPropertyName (i);

        if (isPropertyUnset (target, name))
            target.setProperty (name, source.getProperty (name), undoManager);
    }
}

bool hasChildWithPropertyRecursive (const juce::ValueTree& tree, const juce::Identifier& property, const juce::var& value)
{
    // Direct children are all tested before any of them is searched deeper, so a shallow match is
    // found without recursion.
    if (tree.getChildWithProperty (property, value).isValid())
        return true;

    for (const auto& child : tree)
        if (hasChildWithPropertyRecursive (child, property, value))
            return true;

    return false;
}

bool hasChildWithProperty (const juce::ValueTree& tree, const juce::Identifier& property, const juce::var& value, bool recursive)
{
    if (recursive)
        return hasChildWithPropertyRecursive (tree, property, value);

    return tree.getChildWithProperty (property, value).isValid();
}

bool containsTextRecursive (const juce::ValueTree& tree, const juce::String& text)
{
    for (int i = 0; i < tree.getNumProperties(); ++i)
    {
        // The test for empty text sits inside the loop, so a tree without properties does not
        // match by itself.
        if (text.isEmpty() || tree.getProperty (tree.getPropertyName (i)).toString().containsIgnoreCase (text))
            return true;
    }

    for (const auto& child : tree)
        if (containsTextRecursive (child, text))
            return true;

    return false;
}

bool isPrimitiveValue (const juce::var& value)
{
    // isInt is false for a 64-bit integer, which JUCE stores as a separate type.
    return value.isInt() || value.isDouble() || value.isBool() || value.isString();
}

namespace
{
// JUCE's arrays reserve (n + n / 2 + 8) rounded down to 8 places for n: 40 places up to 26
// properties, whose 960 bytes stay below the allocator's large blocks.
constexpr int propertiesCopiedAtOnce = 26;
// 26 gives 26 + 13 + 8 = 47, rounded down to 40; 27 gives 48, so 26 is the last count that
// reserves 40.
constexpr int propertiesCopiedRoom = 40;
} // namespace

// The model is a deep copy, so later changes to the source tree do not show in the copies.
TreeCopies::TreeCopies (const juce::ValueTree& modelToCopy) : model (modelToCopy.createCopy())
{
    const auto count = model.getNumProperties();

    // Outside 27 to 40 properties firstProperties stays invalid, which tells make to use
    // createCopy: fewer fit in one go, and more would outgrow the room.
    if (count <= propertiesCopiedAtOnce || count > propertiesCopiedRoom)
        return;

    firstProperties = model.createCopy();

    // Removing from the end keeps the lower indexes valid: with 30 properties, 29 down to 26 go
    // and 0 to 25 stay in order.
    for (int i = count; --i >= propertiesCopiedAtOnce;)
        firstProperties.removeProperty (model.getPropertyName (i), nullptr);
}

juce::ValueTree TreeCopies::make() const
{
    if (! firstProperties.isValid())
        return model.createCopy();

    // The children come along with this copy, so only properties are left to add.
    auto copy = firstProperties.createCopy();

    // Model order is kept, so the added properties follow the first 26 as they do in the model.
    for (int i = propertiesCopiedAtOnce; i < model.getNumProperties(); ++i)
    {
        const auto name = model.getPropertyName (i);
        copy.setProperty (name, model[name], nullptr);
    }

    return copy;
}
} // namespace zarn::ValueTreeHelpers
