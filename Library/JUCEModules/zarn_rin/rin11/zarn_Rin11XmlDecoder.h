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
        publisher reference that points nowhere is removed. The role lists lose the mark of
        roles read from the party extras (rolesFromExtrasMarker), which only the readers use. */
    static void linkReferences (std::vector<juce::ValueTree>& participants);

    /** Gives each participant without an order index the next one after the highest, in
        document order (parties written by other tools have none); without all, only the
        parties of the fixed artist and label references. */
    static void giveOrderIndexes (std::vector<juce::ValueTree>& participants, bool all = true);

private:
    // Notes the elements and repeated records the document can't hold, element by element.
    void noteUnknownContent();

    // Those of the party references the file credits: as contributors of the recording, the
    // work and the sessions, or as the affiliates of affiliations.
    std::set<juce::String> findCreditedAmong (std::initializer_list<juce::String> references) const;

    bool withdrawnRoles = false;
};
} // namespace zarn::rin1p1
