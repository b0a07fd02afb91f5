/*
 * Turns the extras JSON of a party into a PartyExtras and copies that onto a participant tree.
 * fromJson first tries a scanner that walks the text once without building an object; when the
 * scanner refuses, its partly filled result is dropped and fromObject reads the parsed object
 * instead. Both readers must agree on the texts the scanner accepts, so a change to one usually
 * needs its match in the other. applyTo comes last and needs the participant's publisher
 * references in place already, because it fills in splits of existing references and creates none.
 */
namespace zarn::rin1p1
{
namespace
{
// The members of the party extras, looked up without making an identifier each time.
namespace Extras
{
const juce::Identifier date ("date"), manager ("manager"), attorney ("attorney"), notes ("notes"),
    participationCountry ("participation_country"), last4 ("last4"), isUnionMember ("is_union_member"),
    studios ("studios"), studioOrderIndexes ("studio_order_indexes"), roles ("roles"), country ("country"), category ("category"), detail ("detail"), publisherSplits ("publisher_splits");
} // namespace Extras

const juce::var& extrasMemberOf (const juce::var& object, const juce::Identifier& name)
{
    // Static because the function returns a reference: an absent member needs a void value that
    // outlives the call.
    static const juce::var none;

    // A value that is no object has no members, so callers can pass a void or a string and get the
    // void value back.
    if (auto* dynamicObject = object.getDynamicObject())
        if (auto* value = dynamicObject->getProperties().getVarPointer (name))
            return *value;

    return none;
}

// The text of a member's value; JUCE gives an object's address, which is no text of the file.
juce::String extrasTextOf (const juce::var& value)
{
    return value.getDynamicObject() != nullptr ? juce::String() : value.toString();
}

juce::String asciiText (std::string_view text)
{
    // An empty view may hold a null pointer, so it doesn't reach the String constructor. The bytes
    // are copied, so the result doesn't depend on the scanned text.
    return text.empty() ? juce::String() : juce::String (text.data(), text.size());
}

/* Reads the extras in the forms the writer makes: an object whose members are strings of
   printable ASCII without escapes, true, false, null, arrays of such strings or null, arrays
   of objects of such strings, or an object of such strings. It gives up on anything else
   (escapes, numbers, other characters, a repeated member, other nesting, malformed text),
   which is then read through the parsed object; so where it succeeds, it gives what
   fromObject gives for the parsed text. */
class PlainExtrasScanner
{
public:
    // Keeps pointers into the text without copying it, so the text must outlive the scanner.
    explicit PlainExtrasScanner (std::string_view text) : p (text.data()), end (text.data() + text.size()) {}

    // Reads one object that must fill the whole text. False means "not a plain form", not
    // "malformed"; extras may then hold the members read before the refusal, so the caller must
    // discard it.
    bool read (PartyExtras& extras)
    {
        skipSpace();

        if (! take ('{'))
            return false;

        // One bit per known member, which limits Member to 32 entries.
        uint32_t seen = 0;
        skipSpace();

        // An empty object is accepted and leaves extras at its defaults.
        if (take ('}'))
            return atEnd();

        for (;;)
        {
            std::string_view name;

            if (! memberName (name))
                return false;

            const auto member = findMember (name);

            if (member >= 0)
            {
                // A repeated known member is refused because reading it here could differ from the
                // parsed object, where the later one wins: with "studios": ["A"], "studios": null
                // the null would leave the first list standing.
                if ((seen & (1u << member)) != 0 || ! readMember (member, extras))
                    return false;

                seen |= 1u << member;
            }
            else if (! skipValue (0))
            {
                return false;
            }

            skipSpace();

            // After a value only "}" or "," may follow. A comma before "}" is refused too, as the
            // loop then wants another name.
            if (take ('}'))
                return atEnd();

            if (! take (','))
                return false;

            skipSpace();
        }
    }

private:
    // The values index the names in findMember and give the bits of seen, so both orders must
    // match and numMembers must stay last.
    enum Member
    {
        dateMember,
        managerMember,
        attorneyMember,
        notesMember,
        countryMember,
        last4Member,
        unionMember,
        studiosMember,
        rolesMember,
        splitsMember,
        countryNameMember,
        studioOrderIndexesMember,
        numMembers
    };

    // Gives the Member of a name, or -1 for one the extras don't use. A member that fromObject
    // reads but this table lacks would be skipped without a refusal, and its value lost in plain
    // texts.
    static int findMember (std::string_view name)
    {
        static constexpr std::string_view names[numMembers] = { "date", "manager", "attorney", "notes", "participation_country",
                                                                "last4", "is_union_member", "studios", "roles", "publisher_splits",
                                                                "country", "studio_order_indexes" };

        for (int i = 0; i < numMembers; ++i)
            if (names[i] == name)
                return i;

        return -1;
    }

    // Expects p at the first character of the value. A value of another type than the member's
    // reader takes, such as a number for a text, makes the whole scan give up.
    bool readMember (int member, PartyExtras& extras)
    {
        switch (member)
        {
            case dateMember:
                return text (extras.date);
            case managerMember:
                return text (extras.manager);
            case attorneyMember:
                return text (extras.attorney);
            case notesMember:
                return text (extras.notes);
            case countryMember:
                return text (extras.participationCountry);
            case last4Member:
                return text (extras.last4);
            case unionMember:
                return flag (extras.isUnionMember);
            case studiosMember:
                return studios (extras.studios);
            case studioOrderIndexesMember:
                return studios (extras.studioOrderIndexes);
            case rolesMember:
                return roles (extras.roles);
            case splitsMember:
                return splits (extras.publisherSplits);
            case countryNameMember:
                return text (extras.country);
            default:
                return false;
        }
    }

    void skipSpace()
    {
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r'))
            ++p;
    }

    // Anything but white space after the closing brace makes the scan fail.
    bool atEnd()
    {
        skipSpace();
        return p == end;
    }

    // Moves on only when the character matches, so a caller can try one character and then another
    // at the same place.
    bool take (char c)
    {
        if (p == end || *p != c)
            return false;

        ++p;
        return true;
    }

    // Compares a prefix only: "nullx" passes as null here, but the "x" then fails where a comma or
    // closing bracket is expected.
    bool word (std::string_view w)
    {
        if ((size_t) (end - p) < w.size() || std::string_view (p, w.size()) != w)
            return false;

        p += w.size();
        return true;
    }

    // Gives the text between the quotes as a view into the source. Without an opening quote p
    // stays put, so callers can try another form next.
    bool string (std::string_view& result)
    {
        if (! take ('"'))
            return false;

        const auto* start = p;

        for (; p < end; ++p)
        {
            // As unsigned, the bytes of a multi-byte UTF-8 character lie above 0x7e and are
            // refused below, whether char is signed or not.
            const auto c = (unsigned char) *p;

            if (c == '"')
            {
                // The length is taken before p steps over the closing quote: for "abc" it is 3,
                // and p ends up behind the quote.
                result = { start, (size_t) (p++ - start) };
                return true;
            }

            if (c < 0x20 || c > 0x7e || c == '\\')
                return false;
        }

        return false;
    }

    // A member's name, the colon and the space after it. JUCE refuses an empty name.
    bool memberName (std::string_view& name)
    {
        if (! string (name) || name.empty())
            return false;

        skipSpace();

        if (! take (':'))
            return false;

        skipSpace();
        return true;
    }

    // A string (absent for null).
    bool stringOrNull (std::optional<std::string_view>& result)
    {
        // When string fails inside a text, p stands at the refused character or at the end,
        // neither of which can begin "null", so the second test cannot match by mistake.
        std::string_view view;

        if (string (view))
            result = view;
        else if (word ("null"))
            result.reset();
        else
            return false;

        return true;
    }

    // Null gives the empty text, as a void value does in fromObject.
    bool text (juce::String& result)
    {
        std::optional<std::string_view> view;

        if (! stringOrNull (view))
            return false;

        result = view ? asciiText (*view) : juce::String();
        return true;
    }

    // Null counts as false, like a void value turned into a bool. A flag written as a string or
    // number is left to the parsed object.
    bool flag (bool& result)
    {
        if (word ("true"))
            result = true;
        else if (word ("false") || word ("null"))
            result = false;
        else
            return false;

        return true;
    }

    // Reads "[ item, ... ]", calling readItem for each; false when an item or the list is not well formed.
    template <typename ReadItem>
    bool list (char open, char close, ReadItem&& readItem)
    {
        if (! take (open))
            return false;

        skipSpace();

        // The empty list ends here, before an item is counted or read.
        if (take (close))
            return true;

        for (;;)
        {
            // Each item counts as a value of the document, as through the parsed object.
            if (! JsonText::takeValues (1) || ! readItem())
                return false;

            skipSpace();

            if (take (close))
                return true;

            if (! take (','))
                return false;

            skipSpace();
        }
    }

    // Null leaves the optional unset, while an empty array sets it to an empty list. A null entry
    // is kept as nullopt so that later entries keep their positions: ["A", null, "B"] gives three
    // entries.
    bool studios (std::optional<std::vector<std::optional<juce::String>>>& result)
    {
        if (word ("null"))
            return true;

        auto& entries = result.emplace();
        return list ('[', ']',
                     [&] {
                         std::optional<std::string_view> view;

                         if (! stringOrNull (view))
                             return false;

                         entries.push_back (view ? std::optional<juce::String> (asciiText (*view)) : std::nullopt);
                         return true;
                     });
    }

    // A null entry still adds an empty RoleEntry, since applyTo pairs roles with studios by
    // position.
    bool roles (std::optional<std::vector<PartyExtras::RoleEntry>>& result)
    {
        if (word ("null"))
            return true;

        auto& entries = result.emplace();
        return list ('[', ']',
                     [&] {
                         auto& entry = entries.emplace_back();
                         return word ("null") || roleEntry (entry);
                     });
    }

    // A later member of the same name wins, as in a parsed object.
    bool roleEntry (PartyExtras::RoleEntry& entry)
    {
        return list ('{', '}',
                     [&] {
                         std::string_view name;

                         if (! memberName (name))
                             return false;

                         if (name == "category")
                             return text (entry.category);

                         if (name == "detail")
                             return text (entry.detail);

                         // An unused member of a role must still be a text or null; its value is
                         // read only to step over it.
                         juce::String ignored;
                         return text (ignored);
                     });
    }

    // Keeps repeated names as separate pairs in written order; applyTo searches from the back, so
    // the later one wins as in a parsed object.
    bool splits (std::optional<std::vector<std::pair<juce::String, juce::String>>>& result)
    {
        if (word ("null"))
            return true;

        auto& entries = result.emplace();
        return list ('{', '}',
                     [&] {
                         std::string_view name;
                         juce::String split;

                         if (! memberName (name) || ! text (split))
                             return false;

                         entries.emplace_back (asciiText (name), split);
                         return true;
                     });
    }

    // A member the extras do not use: a string, true, false, null, or an array or object of them.
    bool skipValue (int depth)
    {
        std::string_view ignored;

        if (string (ignored) || word ("true") || word ("false") || word ("null"))
            return true;

        // Lists may be nested two deep, which bounds the recursion: [["a"]] is skipped, while
        // [[["a"]]] is refused and goes through the parsed object.
        if (depth >= 2 || p == end)
            return false;

        if (*p == '[')
            return list ('[', ']', [&] { return skipValue (depth + 1); });

        return list ('{', '}', [&] { return memberName (ignored) && skipValue (depth + 1); });
    }

    const char* p;
    const char* const end;
};

// A studio text is "name (role)"; one without " (" is both the name and the role.
void setStudioReference (juce::ValueTree& role, const juce::String& text)
{
    // A ValueTree is a handle to shared data, so setting properties on this child changes the role
    // itself.
    auto studioRef = role.getChildWithName (IDs::STUDIO_REF);
    // The last " (" splits the text, so a name may hold brackets: "Room (A) (Mixing)" splits at 8,
    // giving the name "Room (A)" and the role "Mixing".
    const auto split = text.lastIndexOf (" (");

    if (split < 0)
    {
        studioRef.setProperty (IDs::name, text, nullptr);
        studioRef.setProperty (IDs::role, text, nullptr);
        return;
    }

    studioRef.setProperty (IDs::name, text.substring (0, split), nullptr);
    auto studioRole = text.substring (split + 2);
    // Text behind the last ")" is dropped; without a ")" the rest of the text is the role.
    const auto close = studioRole.lastIndexOfChar (')');
    studioRef.setProperty (IDs::role, close < 0 ? studioRole : studioRole.substring (0, close), nullptr);
}
} // namespace

PartyExtras PartyExtras::fromJson (std::string_view utf8)
{
    PartyExtras extras;

    if (readPlain (utf8, extras))
        return extras;

    // Starts from a fresh PartyExtras, so nothing from the failed scan gets through. The empty
    // text is handled apart because its pointer may be null.
    return fromObject (EmbeddedJson::parseObject (utf8.empty() ? juce::String() : juce::String::fromUTF8 (utf8.data(), (int) utf8.size())));
}

bool PartyExtras::readPlain (std::string_view utf8, PartyExtras& extras)
{
    return PlainExtrasScanner (utf8).read (extras);
}

PartyExtras PartyExtras::fromObject (const juce::var& object)
{
    PartyExtras extras;

    // An absent member gives the empty text, because its void value turns into an empty string.
    for (auto [text, name] : { std::pair<juce::String*, const juce::Identifier*> { &extras.date, &Extras::date },
                               { &extras.manager, &Extras::manager },
                               { &extras.attorney, &Extras::attorney },
                               { &extras.notes, &Extras::notes },
                               { &extras.participationCountry, &Extras::participationCountry },
                               { &extras.last4, &Extras::last4 },
                               { &extras.country, &Extras::country } })
        *text = extrasTextOf (extrasMemberOf (object, *name));

    extras.isUnionMember = static_cast<bool> (extrasMemberOf (object, Extras::isUnionMember));

    // A member that is no array counts as absent and leaves the optional unset, so applyTo adds no
    // roles.
    if (auto* studios = extrasMemberOf (object, Extras::studios).getArray())
    {
        auto& entries = extras.studios.emplace();

        for (const auto& entry : *studios)
            entries.push_back (entry.isVoid() ? std::nullopt : std::optional<juce::String> (extrasTextOf (entry)));
    }

    if (auto* indexes = extrasMemberOf (object, Extras::studioOrderIndexes).getArray())
    {
        auto& entries = extras.studioOrderIndexes.emplace();

        for (const auto& entry : *indexes)
            entries.push_back (entry.isVoid() ? std::nullopt : std::optional<juce::String> (extrasTextOf (entry)));
    }

    if (auto* roles = extrasMemberOf (object, Extras::roles).getArray())
    {
        auto& entries = extras.roles.emplace();

        for (const auto& entry : *roles)
            entries.push_back ({ extrasTextOf (extrasMemberOf (entry, Extras::category)), extrasTextOf (extrasMemberOf (entry, Extras::detail)) });
    }

    // The properties of an object have unique names, so this list has no repeats, unlike the one
    // the scanner may build.
    if (auto* splits = extrasMemberOf (object, Extras::publisherSplits).getDynamicObject())
    {
        auto& entries = extras.publisherSplits.emplace();

        for (const auto& split : splits->getProperties())
            entries.emplace_back (split.name.toString(), extrasTextOf (split.value));
    }

    return extras;
}

// Sets properties without an undo manager. The texts and the flag overwrite what is there, even
// with empty values, but roles are appended to those present: applying twice would add them twice.
void PartyExtras::applyTo (juce::ValueTree& participant) const
{
    participant.setProperty (IDs::participation_date, date, nullptr);
    participant.setProperty (IDs::manager, manager, nullptr);
    participant.setProperty (IDs::attorney, attorney, nullptr);
    participant.setProperty (IDs::notes, notes, nullptr);
    participant.setProperty (IDs::country_of_performance, participationCountry, nullptr);
    participant.setProperty (IDs::ssn, last4, nullptr);
    participant.setProperty (IDs::is_union_member, isUnionMember, nullptr);

    // Set only when given, so that an empty text doesn't wipe a country the participant already
    // has.
    if (country.isNotEmpty())
        participant.setProperty (IDs::country, country, nullptr);

    if (publisherSplits)
    {
        for (auto publisherRef : participant.getChildWithName (IDs::PUBLISHER_REF_LIST))
        {
            const auto name = publisherRef[IDs::name].toString();

            // A split already on the reference takes precedence over the text one, and a reference
            // without a name can't be matched.
            if (publisherRef[IDs::split].toString().isNotEmpty() || name.isEmpty())
                continue;

            // Searches backwards so that the last pair of a name is the one used.
            const auto last = std::find_if (publisherSplits->rbegin(), publisherSplits->rend(),
                                            [&name] (const auto& split) { return split.first == name; });

            if (last != publisherSplits->rend())
                publisherRef.setProperty (IDs::split, last->second, nullptr);
        }
    }

    auto roleList = participant.getChildWithName (IDs::ROLE_LIST);

    // The studios array decides how many roles there are; without it, role entries and order
    // indexes have no effect.
    if (! studios || ! roleList.isValid())
        return;

    // Entries belong together by position only, so lists of different lengths can't be paired.
    // With two studios and one role entry, both roles keep the category and detail of newRoleTree.
    const bool rolesKnown = roles && roles->size() == studios->size();
    const bool indexesKnown = studioOrderIndexes && studioOrderIndexes->size() == studios->size();

    if (rolesKnown)
        roleList.setProperty (rolesFromExtrasMarker(), true, nullptr);

    for (size_t index = 0; index < studios->size(); ++index)
    {
        auto role = newRoleTree();

        if (rolesKnown)
        {
            role.setProperty (IDs::category, (*roles)[index].category, nullptr);
            role.setProperty (IDs::detail, (*roles)[index].detail, nullptr);
        }

        // A null studio leaves the studio reference as newRoleTree made it, and its order index is
        // ignored; the role is still appended below.
        if (const auto& studio = (*studios)[index])
        {
            setStudioReference (role, *studio);

            // The studio by identity; linking checks that it names a studio of the file.
            if (indexesKnown)
                if (const auto& orderIndex = (*studioOrderIndexes)[index])
                    role.getChildWithName (IDs::STUDIO_REF).setProperty (IDs::order_index, *orderIndex, nullptr);
        }

        roleList.appendChild (role, nullptr);
    }
}
} // namespace zarn::rin1p1
