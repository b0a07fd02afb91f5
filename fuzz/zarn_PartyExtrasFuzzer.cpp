// Reads arbitrary UTF-8 text as a party's extras in both ways the reader has: the scanner for the
// writer's plain forms, and the parsed object every other text goes through. Traps when the
// scanner takes a text and the two give the participant anything different.
#include <zarn_rin/zarn_rin.h>

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    using zarn::rin1p1::PartyExtras;

    // Only what the reader passes on: text of an element, strictly UTF-8, without nulls.
    std::string text (reinterpret_cast<const char*> (data), size);

    if (size > (1 << 16) || zarn::RinDocumentReader::decodeToUtf8 (text).failed() || text.size() != size)
        return 0;

    PartyExtras plain;

    if (! PartyExtras::readPlain (text, plain))
        return 0;

    const auto parsed = zarn::rin1p1::EmbeddedJson::parseObject (juce::String::fromUTF8 (text.data(), (int) text.size()));
    const auto reference = PartyExtras::fromObject (parsed);

    // Publisher references for text splits to land on, one with a split of its own.
    auto participant = zarn::Participant::createDefaultTree (false);
    auto publishers = participant.getChildWithName (zarn::IDs::PUBLISHER_REF_LIST);

    for (const auto* name : { "a", "b", "P-00003" })
    {
        auto publisher = zarn::PublisherRef::createDefaultTree();
        publisher.setProperty (zarn::IDs::name, name, nullptr);
        publisher.setProperty (zarn::IDs::split, juce::String (name) == "b" ? "50" : "", nullptr);
        publishers.appendChild (publisher, nullptr);
    }

    auto withPlain = participant.createCopy(), withReference = participant.createCopy();
    plain.applyTo (withPlain);
    reference.applyTo (withReference);

    if (! withPlain.isEquivalentTo (withReference))
    {
        std::fprintf (stderr, "scanner:\n%s\nparsed object:\n%s\n", withPlain.toXmlString().toRawUTF8(),
                      withReference.toXmlString().toRawUTF8());
        __builtin_trap();
    }

    return 0;
}
