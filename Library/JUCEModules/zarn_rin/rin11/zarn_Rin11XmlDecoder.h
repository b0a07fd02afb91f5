#pragma once

namespace zarn::rin1p1
{
/** Reads a RIN 1.1 file into a new document. */
class XmlDecoder : public RinXmlDecoderBase
{
public:
    /** Reads and parses the file (from its text). */
    explicit XmlDecoder (const juce::File& file);

    /** Takes a document already parsed and checked. */
    explicit XmlDecoder (XmlTree parsedDocument);

    /** A new document from the parsed file: the sections in a fixed order, the studio and
        publisher references linked, the participants sorted by order index. */
    Rin decode() override;

    /** Looked at as each participant joins the document. */
    std::optional<bool> hasWithdrawnRoles() const override { return withdrawnRoles; }

    /** Resolves the studio and publisher references of the participants' trees against the participants
        of the same file: a publisher reference read from an affiliation to the party it names,
        others by name (and session type); a studio reference that points nowhere is emptied, a
        publisher reference that points nowhere is removed. The publisher references of every
        participant are linked before any studio reference, as linking one can give a party a
        publisher role. The role lists lose the mark of roles read from the party extras
        (rolesFromExtrasMarker), which only the readers use. */
    static void linkReferences (std::vector<juce::ValueTree>& participants);

    /** Gives each participant without an order index the next one after the highest, in
        document order (parties written by other tools have none); without all, only the
        parties of the fixed artist and label references. */
    static void giveOrderIndexes (std::vector<juce::ValueTree>& participants, bool all = true);

private:
    // The notes of the parties the party reader walked as it read them, in document order.
    struct WalkedParties
    {
        // Each text once; each note as the position of its party and the number of its text.
        std::vector<const XmlNode*> parties;
        std::vector<juce::String> texts;
        std::unordered_map<juce::String, uint32_t> textNumbers;
        std::vector<std::pair<uint32_t, uint32_t>> notes;

        void add (const juce::String& text);
    };

    // Notes the elements and repeated records the document can't hold, element by element; a
    // party already walked gives the notes it gave then.
    void noteUnknownContent (const WalkedParties& walked);

    // Those of the party references the file credits: as contributors of the recording, the
    // work and the sessions, or as the affiliates of affiliations.
    std::set<juce::String> findCreditedAmong (std::initializer_list<juce::String> references) const;

    bool withdrawnRoles = false;
};
} // namespace zarn::rin1p1
