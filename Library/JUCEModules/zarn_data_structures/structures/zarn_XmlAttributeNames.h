#pragma once

namespace zarn
{
/** The attribute names of one start tag, each once: a name given twice makes a document not
    well-formed. A few names are compared one by one; from then on they go into a hash set, so
    a tag of many attributes is checked in time linear in their number. The views must stay
    valid while the object is used. */
class XmlAttributeNames
{
public:
    /** False when the name was added before. */
    bool add (std::string_view name)
    {
        if (count < few.size())
        {
            const auto end = few.begin() + (std::ptrdiff_t) count;

            if (std::find (few.begin(), end, name) != end)
                return false;

            few[count++] = name;
            return true;
        }

        if (many.empty())
            many.insert (few.begin(), few.end());

        return many.insert (name).second;
    }

    /** Forgets the names, for the next tag. */
    void clear()
    {
        count = 0;

        if (! many.empty())
            many = {};
    }

private:
    std::array<std::string_view, 8> few;
    size_t count = 0;
    std::unordered_set<std::string_view> many;
};
} // namespace zarn
