#pragma once

namespace zarn
{
/**
    Base of the RIN readers: holds the parsed document of one file.

    The file is read into memory and parsed from its text, so a DOCTYPE that names another file
    is never followed.
*/
class RinXmlDecoderBase
{
public:
    /** Reads and parses the file (RinDocumentReader::readDocument, then XmlTree); the root stays
        null when the file can't be read or is no well-formed XML. */
    explicit RinXmlDecoderBase (const juce::File& file);

    /** Takes a document already parsed (and checked) by RinDocumentReader. */
    explicit RinXmlDecoderBase (XmlTree parsedDocument);

    virtual ~RinXmlDecoderBase();

    /** True when the first party's first PartyId has a child whose Namespace attribute is
        exactly the system's own DDEX party ID, i.e. the file was written by this system. */
    virtual bool isCreatedByUs() const;

    /** Builds a new document from the parsed file. Only called when there is a root. */
    virtual Rin decode() = 0;

    /** The most participants decode may make of the party list. Past it, decode stops as it
        reads the list, before it builds them all, and gives an empty document;
        isOverMaxParticipants then tells. */
    void setMaxParticipants (size_t bound) noexcept { maxParticipants = bound; }

    size_t getMaxParticipants() const noexcept { return maxParticipants; }

    /** After decode: true when the party list gave more participants than the bound. */
    bool isOverMaxParticipants() const noexcept { return overMaxParticipants; }

    /** After decode: whether a role of the document's participants has a withdrawn name
        (RinMigration::isWithdrawnRole), when the decoder looked while decoding; empty when
        it did not. */
    virtual std::optional<bool> hasWithdrawnRoles() const { return std::nullopt; }

    /** What decode met in the file that the document can't hold, one line a kind, in the order
        first met, with the number of times when more than once. Past maxNotKeptLines kinds, one
        last line gives the number of the others. */
    juce::StringArray getContentNotKept() const;

    static constexpr int maxNotKeptLines = 40;

    /** The parsed root element, or nullptr. */
    const XmlNode* getRoot() const noexcept { return root; }

    /** Frees the parsed document once decode and isCreatedByUs are done with it. */
    void releaseDocument();

    /** Parses XML from its text strictly (XmlTree): never opens a file that the text names,
        refuses a document type declaration and a text cut short; empty on failure. */
    static XmlTree parseText (const juce::String& text);

protected:
    /** Notes content that decode could not take over; the same text again counts once more. */
    void noteContentNotKept (const juce::String& what);

    /** Notes whether this many participants of the party list are more than the bound; true
        when they are (decode then stops). */
    bool exceedsMaxParticipants (size_t participants) noexcept
    {
        overMaxParticipants = participants > maxParticipants;
        return overMaxParticipants;
    }

    XmlTree document;
    const XmlNode* root = nullptr;

private:
    size_t maxParticipants = std::numeric_limits<size_t>::max();
    bool overMaxParticipants = false;
    std::vector<std::pair<juce::String, int>> contentNotKept;
    std::map<juce::String, size_t> notKeptIndex;

    JUCE_DECLARE_NON_COPYABLE (RinXmlDecoderBase)
};
} // namespace zarn
