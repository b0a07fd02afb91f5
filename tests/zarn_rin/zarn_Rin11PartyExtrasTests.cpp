/*
 * Checks that PartyExtras fills a participant tree from JSON exactly as a plain lookup in JUCE's
 * parsed objects does. Each comparison starts from two fresh, identical participants, sends the
 * same JSON through both readings and compares the resulting trees as XML text. A fixed table of
 * cases also pins which texts readPlain accepts, and generated texts widen the range with whole
 * and cut-off objects. Two further tests state their expected values directly: one for objects
 * standing where texts belong, one for extras read out of a party list by readParty.
 */
#include <gtest/gtest.h>

#include <zarn_TestSupport.h>
#include <zarn_rin/zarn_rin.h>

namespace
{
using zarn::rin1p1::PartyExtras;
namespace IDs = zarn::IDs;

// The reading the party extras had before the plain reader: the text parsed into JUCE's objects,
// then looked up member by member. Kept as it was, as the reference the new reading must match.
namespace ParsedObjectReading
{
// A missing member and a value that is no object both give a void var, whose text is empty, whose
// bool is false and whose array pointer is null. Callers can therefore chain lookups without
// checking.
const juce::var& memberOf (const juce::var& object, const char* name)
{
    // Static because the function returns a reference, which must outlive the call.
    static const juce::var none;

    if (auto* dynamicObject = object.getDynamicObject())
        if (auto* value = dynamicObject->getProperties().getVarPointer (name))
            return *value;

    return none;
}

// The text members and the flag are written even when absent from the JSON, so a second call on
// the same participant overwrites them with empty texts and false. Roles are appended instead, so
// they add up over calls.
void readExtrasInto (const juce::var& extras, juce::ValueTree& participant)
{
    participant.setProperty (IDs::participation_date, memberOf (extras, "date").toString(), nullptr);
    participant.setProperty (IDs::manager, memberOf (extras, "manager").toString(), nullptr);
    participant.setProperty (IDs::attorney, memberOf (extras, "attorney").toString(), nullptr);
    participant.setProperty (IDs::notes, memberOf (extras, "notes").toString(), nullptr);
    participant.setProperty (IDs::country_of_performance, memberOf (extras, "participation_country").toString(), nullptr);
    participant.setProperty (IDs::ssn, memberOf (extras, "last4").toString(), nullptr);
    // The conversion is juce::var's own: besides true, a nonzero number and the texts "1", "true"
    // and "yes" count as true, while "false" and an array give false.
    participant.setProperty (IDs::is_union_member, static_cast<bool> (memberOf (extras, "is_union_member")), nullptr);

    auto* studios = memberOf (extras, "studios").getArray();
    auto* roleEntries = memberOf (extras, "roles").getArray();

    if (studios == nullptr)
        return;

    auto roles = participant.getChildWithName (IDs::ROLE_LIST);

    if (! roles.isValid())
        return;

    // Roles pair with studios by index, so they are used only when both lists have the same
    // length. With two studios and one role entry the roles are ignored and both new roles keep
    // their default category and detail.
    const bool rolesKnown = roleEntries != nullptr && roleEntries->size() == studios->size();

    // Set outside the loop, so two empty lists also leave the marker although no role is appended.
    if (rolesKnown)
        roles.setProperty (zarn::rin1p1::rolesFromExtrasMarker(), true, nullptr);

    for (int index = 0; index < studios->size(); ++index)
    {
        const auto& entry = studios->getReference (index);
        auto role = zarn::Role::createDefaultTree();

        if (rolesKnown)
        {
            role.setProperty (IDs::category, memberOf (roleEntries->getReference (index), "category").toString(), nullptr);
            role.setProperty (IDs::detail, memberOf (roleEntries->getReference (index), "detail").toString(), nullptr);
        }

        // A JSON null parses to a void var: the role is still appended, to keep its place in the
        // order, but its studio reference stays at the defaults. An empty text is not void and
        // goes through the split below.
        if (! entry.isVoid())
        {
            auto studioRef = role.getChildWithName (IDs::STUDIO_REF);
            const auto text = entry.toString();
            // The last " (" counts, so brackets inside a studio name survive: "X (East) (Mix)"
            // splits at 8 into the name "X (East)" and the rest "Mix)", which loses its bracket to
            // give the role "Mix".
            const auto split = text.lastIndexOf (" (");

            // Only a negative index means that nothing was found. " (lead)" splits at 0 and gives
            // an empty name with the role "lead", whereas "No role" becomes both name and role.
            if (split < 0)
            {
                studioRef.setProperty (IDs::name, text, nullptr);
                studioRef.setProperty (IDs::role, text, nullptr);
            }
            else
            {
                studioRef.setProperty (IDs::name, text.substring (0, split), nullptr);
                auto studioRole = text.substring (split + 2);
                const auto close = studioRole.lastIndexOfChar (')');
                // Without a closing bracket the rest is taken whole, so "Open (End" gives "End".
                // For "A ()" the bracket is at 0 and the role is empty.
                studioRef.setProperty (IDs::role, close < 0 ? studioRole : studioRole.substring (0, close), nullptr);
            }
        }

        roles.appendChild (role, nullptr);
    }
}

// Fills gaps only: a split already present wins over the one in the extras. With the test
// participant, "P-00003" takes its text from the JSON while "P-00004" keeps "40".
void readTextSplitsInto (const juce::var& extras, juce::ValueTree& participant)
{
    if (auto* splits = memberOf (extras, "publisher_splits").getDynamicObject())
    {
        // The loop variable is a copy of a ValueTree handle, which shares its data with the
        // participant, so setting the property changes the participant itself.
        for (auto publisherRef : participant.getChildWithName (IDs::PUBLISHER_REF_LIST))
        {
            const auto name = publisherRef[IDs::name].toString();

            // The name is tested before the lookup because it is turned into a juce::Identifier,
            // which asserts on an empty text in debug builds.
            if (publisherRef[IDs::split].toString().isEmpty() && name.isNotEmpty() && splits->hasProperty (name))
                publisherRef.setProperty (IDs::split, splits->getProperty (name).toString(), nullptr);
        }
    }
}

void apply (const juce::String& json, juce::ValueTree& participant)
{
    const auto extras = zarn::rin1p1::EmbeddedJson::parseObject (json);
    readExtrasInto (extras, participant);
    readTextSplitsInto (extras, participant);
}
} // namespace ParsedObjectReading

// A participant with publisher references: without a split, with one, without a name.
juce::ValueTree participantWithPublishers()
{
    auto participant = zarn::Participant::createDefaultTree (false);
    auto references = participant.getChildWithName (IDs::PUBLISHER_REF_LIST);

    // "P-00003" and "P-00005" can receive a split, "P-00004" must keep its own and the nameless
    // one must be passed over. The first element spells out its type so that the list's type can
    // be deduced for the bare braces after it.
    for (auto [name, split] : { std::pair<const char*, const char*> { "P-00003", "" }, { "P-00004", "40" }, { "", "" }, { "P-00005", "" } })
    {
        auto reference = zarn::PublisherRef::createDefaultTree();
        reference.setProperty (IDs::name, name, nullptr);
        reference.setProperty (IDs::split, split, nullptr);
        references.appendChild (reference, nullptr);
    }

    return participant;
}

// Covers all properties and children in their order, and a mismatch prints readably. Values are
// compared as text, so a bool true and an int 1 look the same here.
juce::String treeText (const juce::ValueTree& tree)
{
    return tree.toXmlString (juce::XmlElement::TextFormat().withoutHeader());
}

juce::String readThroughParsedObject (const juce::String& json)
{
    auto participant = participantWithPublishers();
    ParsedObjectReading::apply (json, participant);
    return treeText (participant);
}

juce::String readThroughExtras (const juce::String& json)
{
    auto participant = participantWithPublishers();
    // The bytes belong to json, which outlives the temporary extras, and the count leaves out the
    // terminating zero.
    PartyExtras::fromJson ({ json.toRawUTF8(), json.getNumBytesAsUTF8() }).applyTo (participant);
    return treeText (participant);
}

// Tells only whether the plain reader accepts the text; the extras it fills are dropped. A false
// is no error in itself, since fromJson must still give the reference tree for that text.
bool isReadPlain (const juce::String& json)
{
    PartyExtras extras;
    return PartyExtras::readPlain ({ json.toRawUTF8(), json.getNumBytesAsUTF8() }, extras);
}

// Wraps the inner text in depth arrays: nested (2, "x") gives [[x]].
juce::String nested (int depth, const juce::String& inner)
{
    return juce::String::repeatedString ("[", depth) + inner + juce::String::repeatedString ("]", depth);
}
} // namespace

TEST (Rin11PartyExtras, GiveTheTreesOfTheParsedObjectReading)
{
    // The raw strings use the delimiter j because the JSON itself contains a bracket followed by a
    // quote, as in "Studio A (Mixing)", which would end an undelimited raw string.
    const auto fullForm = juce::String (R"j({"date": "2020-01-02", "manager": "M Co", "attorney": "A", "notes": "N (n)", )j")
        + R"j("participation_country": "US", "last4": "1234", "is_union_member": true, )j"
        + R"j("studios": ["Studio A (Mixing)", null, "Room"], "publisher_splits": {"P-00003": "half", "P-00004": "x"}, )j"
        + R"j("roles": [{"category": "Performer", "detail": "Guitar"}, {"category": "Organization", "detail": ""}, )j"
        + R"j({"category": "Mixer", "detail": "x"}]})j";

    struct Case
    {
        juce::String json;
        // The answer expected from readPlain. The trees must match whatever it is.
        bool plain;
    };

    // Where a repeat or nesting occurs decides whether a text is plain. A repeated "date" is not,
    // but a repeated "extra", a repeated "category" within a role and a repeated name within
    // "publisher_splits" are. An unknown member may hold an array of flat objects, but not objects
    // nested three deep.
    const Case cases[] = {
        // The forms the writer makes, and plain variations of them.
        { fullForm, true },
        { "{}", true },
        { R"j({"date": "", "manager": null, "is_union_member": false, "studios": null})j", true },
        { " \r\n{ \"date\" :\t\"d\" ,\"is_union_member\":null }\n", true },
        { R"j({"studios": ["X (East) (Mix)", "Open (End", "No role", " (lead)", "A ()", ""]})j", true },
        { R"j({"studios": ["A (B)", "C"], "roles": [{"category": "Performer", "detail": "Bass"}]})j", true },
        { R"j({"roles": [{"category": "Performer", "detail": "Bass"}], "studios": [null]})j", true },
        { R"j({"studios": [], "roles": []})j", true },
        { R"j({"studios": ["A", "B"], "roles": [null, {"detail": "d", "category": "a", "category": "b", "other": "o"}]})j", true },
        { R"j({"publisher_splits": {"P-00003": "one", "P-00003": "two", "P-00005": null, "P-00004": "no"}})j", true },
        { R"j({"publisher_splits": null, "roles": null, "studios": ["A"]})j", true },
        { R"j({"extra": [{"a": "b"}, null, "c", true], "other": {"x": null}, "date": "d", "extra": false})j", true },
        { "{\"notes\": \"" + juce::String::repeatedString ("long text (", 10000) + "\"}", true },

        // Escapes and characters outside printable ASCII.
        { R"j({"notes": "caf\u00e9", "studios": ["Caf\u00e9 (Mix)"]})j", false },
        { R"j({"notes": "\ud83d\ude00", "manager": "\ud83d"})j", false },
        { R"j({"notes": "a\"b", "manager": "x\\y", "attorney": "\/\n"})j", false },
        { juce::String::fromUTF8 ("{\"notes\": \"caf\xc3\xa9\"}"), false },
        { "{\"notes\": \"tab\there\"}", false },
        { R"j({"publisher_splits": {"P-0000\u0033": "escaped name"}})j", false },

        // Other value types: numbers, texts for the flag, arrays and nesting where texts belong.
        { R"j({"date": 20200102, "last4": 1.5, "manager": -3, "notes": 1e3})j", false },
        { R"j({"is_union_member": 1})j", false },
        { R"j({"is_union_member": 0})j", false },
        { R"j({"is_union_member": "true"})j", false },
        { R"j({"is_union_member": "1"})j", false },
        { R"j({"is_union_member": "yes"})j", false },
        { R"j({"is_union_member": "false"})j", false },
        { R"j({"is_union_member": []})j", false },
        { R"j({"date": true, "manager": false, "notes": ["a"]})j", false },
        { R"j({"studios": "Studio A (Mix)"})j", false },
        { R"j({"studios": [true, 7, ["A"], "B (C)"]})j", false },
        { R"j({"studios": ["A", "B"], "roles": ["x", {"category": 5, "detail": true}]})j", false },
        { R"j({"studios": ["A"], "roles": {"category": "C"}})j", false },
        { R"j({"publisher_splits": ["P-00003"]})j", false },
        { R"j({"publisher_splits": {"P-00003": 12.5, "P-00005": true}})j", false },
        { R"j({"extra": {"a": {"b": {"c": "x"}}}, "date": "d"})j", false },

        // Repeated members: the last one counts.
        { R"j({"date": "a", "date": "b"})j", false },
        { R"j({"studios": ["A"], "studios": null})j", false },
        { R"j({"is_union_member": true, "is_union_member": false})j", false },

        // No object.
        { "", false },
        { "   ", false },
        { "[]", false },
        { R"j([{"date": "x"}])j", false },
        { R"j("text")j", false },
        { "null", false },

        // Malformed or cut short.
        { R"j({"date": "x",})j", false },
        { R"j({"studios": ["A",]})j", false },
        { R"j({"date" "x"})j", false },
        { R"j({date: "x"})j", false },
        { R"j({"notes": 'single'})j", false },
        { R"j({"": "x", "date": "y"})j", false },
        { R"j({"date": "x"} trailing)j", false },
        { R"j({"date": "x"}})j", false },
        { R"j({"date": "x", "studios": ["A (B)")j", false },
        { R"j({"date": "x)j", false },
        { R"j({"date": nul})j", false },
        { R"j({"date": truex})j", false },
        { juce::String ("{\"date\": \"x\"}") + juce::String::charToString (0x0b), false },

        // Nesting: up to the bound it is read, deeper it is refused.
        { "{\"extra\": " + nested (60, "\"x\"") + ", \"date\": \"d\"}", false },
        { "{\"extra\": " + nested (80, "\"x\"") + ", \"date\": \"d\"}", false },
    };

    for (const auto& c : cases)
    {
        // Shortened because one case is over 100,000 characters long.
        SCOPED_TRACE (c.json.substring (0, 200).toStdString());
        // EXPECT rather than ASSERT, so that one failing case does not hide the ones after it.
        EXPECT_EQ (isReadPlain (c.json), c.plain);
        EXPECT_EQ (readThroughExtras (c.json), readThroughParsedObject (c.json));
    }
}

TEST (Rin11PartyExtras, GeneratedPlainAndCutTextsGiveTheTreesOfTheParsedObjectReading)
{
    // The fixed seed gives the same texts on each run. An added or removed draw shifts all the
    // texts that follow it.
    juce::Random random (20261217);
    // No piece holds a quote, a backslash or a character outside printable ASCII, which keeps the
    // whole texts plain. The bracket pieces combine into odd studio texts, such as "A" + " (" +
    // ")" giving "A ()".
    const juce::StringArray pieces { "A", "Studio", " (", ")", "(", " ", "x y", "P-00003", "P-00005", "" };
    const juce::StringArray names { "date", "manager", "attorney", "notes", "participation_country", "last4",
                                    "is_union_member", "studios", "roles", "publisher_splits", "other" };

    // Joins none to three pieces, or gives null about one time in eight.
    auto text = [&] {
        juce::String result;

        for (int i = random.nextInt (4); --i >= 0;)
            result << pieces[random.nextInt (pieces.size())];

        return random.nextInt (8) == 0 ? juce::String ("null") : "\"" + result + "\"";
    };

    // Each list draws its own length from 0 to 3, so studios and roles sometimes agree in number
    // and sometimes do not, which reaches both sides of the pairing rule.
    auto list = [&] (auto&& item, char open, char close) {
        juce::StringArray items;

        for (int i = random.nextInt (4); --i >= 0;)
            items.add (item());

        return juce::String::charToString (open) + items.joinIntoString (", ") + juce::String::charToString (close);
    };

    auto member = [&] (const juce::String& name) -> juce::String {
        const auto key = "\"" + name + "\": ";

        if (name == "is_union_member")
            return key + (random.nextBool() ? "true" : "false");

        if (name == "studios")
            return key + list (text, '[', ']');

        if (name == "roles")
            return key + list ([&] { return "{\"category\": " + text() + ", \"detail\": " + text() + "}"; }, '[', ']');

        // The names run from P-00003 to P-00005, those of the test participant, and can repeat
        // within one object.
        if (name == "publisher_splits")
            return key + list ([&] { return "\"P-0000" + juce::String (3 + random.nextInt (3)) + "\": " + text(); }, '{', '}');

        return key + text();
    };

    for (int round = 0; round < 400; ++round)
    {
        juce::StringArray members;

        // Each name is used at most once, as a repeated known member would not be plain. The order
        // is fixed, so roles come after studios here; the table above has the reverse order.
        for (auto& name : names)
            if (random.nextInt (3) != 0)
                members.add (member (name));

        const auto json = "{" + members.joinIntoString (", ") + "}";
        // The cut length is below the full length, so at least the closing brace is lost, and the
        // text may end up empty. Even "{}" has length 2, which keeps the bound for nextInt
        // positive.
        const auto cut = json.substring (0, random.nextInt (json.length()));

        for (const auto& variant : { json, cut })
        {
            SCOPED_TRACE (variant.toStdString());
            ASSERT_EQ (readThroughExtras (variant), readThroughParsedObject (variant));
        }

        // Holds for the whole text only; the cut one is just compared with the reference.
        ASSERT_TRUE (isReadPlain (json)) << json;
    }
}

// The expected values are written out because the two readings parse separately: each would hold
// an object at another address, so their texts could not be compared.
TEST (Rin11PartyExtras, AnObjectWhereATextBelongsGivesTheEmptyText)
{
    // JUCE's text of an object is its address.
    const auto json = juce::String (R"j({"notes": {"a": "b"}, "studios": [{"x": "y"}], "roles": [{"category": {}, "detail": "d"}], )j")
        + R"j("publisher_splits": {"P-00003": {"n": 1}}})j";
    auto participant = participantWithPublishers();
    PartyExtras::fromJson ({ json.toRawUTF8(), json.getNumBytesAsUTF8() }).applyTo (participant);

    EXPECT_EQ (participant[IDs::notes].toString(), "");
    const auto role = participant.getChildWithName (IDs::ROLE_LIST).getChild (0);
    // One studio and one role entry, so the pairing applies: the category is set to the empty
    // text, and the detail "d" shows that the rest of the entry is still read.
    EXPECT_EQ (role[IDs::category].toString(), "");
    EXPECT_EQ (role[IDs::detail].toString(), "d");
    EXPECT_EQ (role.getChildWithName (IDs::STUDIO_REF)[IDs::name].toString(), "");
    EXPECT_EQ (participant.getChildWithName (IDs::PUBLISHER_REF_LIST).getChild (0)[IDs::split].toString(), "");
}

TEST (Rin11PartyExtras, ReadPartyAppliesEachExtrasOfAPartyAndTheTextSplitsOfTheLast)
{
    // The JSON comes as the XML writes it (quotes as references), once in plain text and once
    // split over a text and a CDATA section.
    const juce::String own (zarn::ownDdexPartyId);
    const auto document = R"j(<PartyList>
  <Party><PartyId><ProprietaryId Namespace="OWN">{&quot;notes&quot;: &quot;first&quot;, &quot;studios&quot;: [&quot;A (Mix)&quot;], &quot;publisher_splits&quot;: {&quot;P-00004&quot;: &quot;first split&quot;}}</ProprietaryId>
    <ProprietaryId Namespace="OWN">{"notes": "second &amp; last", <![CDATA["studios": [null], "is_union_member": true, "publisher_splits": {"P-00004": "second split"}}]]></ProprietaryId>
    <ProprietaryId Namespace="OWN-OrderIndex">7</ProprietaryId></PartyId>
    <PartyReference>P-00003</PartyReference><PartyName><FullName>Player</FullName></PartyName>
    <Affiliation><PartyAffiliateReference>P-00004</PartyAffiliateReference><Type>MusicPublisher</Type></Affiliation></Party>
  <Party><PartyReference>P-00004</PartyReference><PartyName><FullName>Pub Co</FullName></PartyName></Party>
</PartyList>)j";

    zarn::XmlTree tree;
    // The replacement also turns "OWN-OrderIndex" into the namespace of the order index.
    ASSERT_TRUE (tree.parse (juce::String (document).replace ("OWN", own)).wasOk());

    zarn::Recording recording;
    const auto participants = zarn::rin1p1::readParty (*tree.getRoot(), recording);
    // An ASSERT, because the lines below index into the result.
    ASSERT_EQ (participants.size(), 2u);

    const auto& player = participants[0];
    EXPECT_EQ (player[IDs::order_index].toString(), "7");
    // The later extras overwrite the texts of the earlier, and the XML reference for the ampersand
    // is resolved before the JSON is read.
    EXPECT_EQ (player[IDs::notes].toString(), "second & last");
    EXPECT_TRUE (static_cast<bool> (player[IDs::is_union_member]));

    const auto roles = player.getChildWithName (IDs::ROLE_LIST);
    // Roles add up instead: "A (Mix)" from the first extras, then one with an unnamed studio for
    // the null in the second.
    ASSERT_EQ (roles.getNumChildren(), 2);
    EXPECT_EQ (roles.getChild (0).getChildWithName (IDs::STUDIO_REF)[IDs::name].toString(), "A");
    EXPECT_EQ (roles.getChild (1).getChildWithName (IDs::STUDIO_REF)[IDs::name].toString(), "");

    const auto publisher = player.getChildWithName (IDs::PUBLISHER_REF_LIST).getChild (0);
    // The finished reference carries the full name, while the JSON names the split by P-00004, so
    // the split has to be matched by the party reference and not by this name.
    EXPECT_EQ (publisher[IDs::name].toString(), "Pub Co");
    // Since a split is filled in only where none is set, applying the first extras' splits as well
    // would have left "first split" here.
    EXPECT_EQ (publisher[IDs::split].toString(), "second split");
}
