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
    /** Reads and parses the file (RinDocumentReader::readText, then parseText); the root stays
        null when the file can't be read or is no well-formed XML. */
    explicit RinXmlDecoderBase (const juce::File& file);

    /** Takes a root element already parsed (and checked) by RinDocumentReader. */
    explicit RinXmlDecoderBase (std::unique_ptr<juce::XmlElement> parsedRoot);

    virtual ~RinXmlDecoderBase();

    /** True when the first party's first PartyId has a child whose Namespace attribute is
        exactly the system's own DDEX party ID, i.e. the file was written by this system. */
    virtual bool isCreatedByUs() const;

    /** Builds a new document from the parsed file. Only called when there is a root. */
    virtual Rin decode() = 0;

    /** What decode met in the file that the document can't hold, one line each. */
    const juce::StringArray& getContentNotKept() const noexcept { return contentNotKept; }

    /** The parsed root element, or nullptr. */
    const juce::XmlElement* getRoot() const noexcept { return root.get(); }

    /** Parses XML from its text strictly (XmlText::parseDocument): never opens a file that the
        text names, refuses a document type declaration and a text cut short; null on failure. */
    static std::unique_ptr<juce::XmlElement> parseText (const juce::String& text);

protected:
    /** Notes content that decode could not take over (each text once). */
    void noteContentNotKept (const juce::String& what) { contentNotKept.addIfNotAlreadyThere (what); }

    std::unique_ptr<juce::XmlElement> root;
    juce::StringArray contentNotKept;

private:
    JUCE_DECLARE_NON_COPYABLE (RinXmlDecoderBase)
};
} // namespace zarn
