#pragma once

namespace zarn
{
/**
    Reads a RIN document from outside: the file's bytes (a regular file of bounded size, opened
    without ever blocking), their encoding, the strictly parsed XML and the root element with
    its schema version. Each step fails with a message for the user.
*/
struct RinDocumentReader
{
    /** Larger files are refused; a RIN document is far smaller. */
    static constexpr juce::int64 maxFileSize = 64 * 1024 * 1024;

    /** The local name of a RIN root element. */
    static constexpr const char* rootName = "RecordingInformationNotification";

    /** The file's content as text. Refuses anything that is not a regular file (a folder, a
        pipe, a device) before reading from it, files over maxFileSize and bytes that are not
        text in a supported encoding (see decodeBytes). */
    static juce::Result readText (const juce::File& file, juce::String& text);

    /** The file's content as UTF-8 text, checked as readText does; the bytes are decoded where
        they were read, so only one copy of a UTF-8 document is ever held, in pages of its own.
        Files larger than maxSize are refused (the bound is a parameter only for tests and
        benchmarks). */
    static juce::Result readDocument (const juce::File& file, LargeBuffer& text, juce::int64 maxSize = maxFileSize);

    /** Decodes the bytes of a document: UTF-8 (with or without a byte-order mark), UTF-16 with
        a byte-order mark, or ISO-8859-1 when the XML declaration says so. Anything else, or
        bytes that are invalid in their encoding, fails. */
    static juce::Result decodeBytes (const void* data, size_t size, juce::String& text);

    /** Decodes the bytes as decodeBytes does, into UTF-8 text in the same string (without a
        byte-order mark); on failure the string is emptied. */
    static juce::Result decodeToUtf8 (std::string& bytes);

    /** Decodes the bytes as decodeBytes does, into UTF-8 text in the same buffer. */
    static juce::Result decodeToUtf8 (LargeBuffer& bytes);

    /** Parses the UTF-8 text into the document (XmlTree, as strict as XmlText::parseDocument)
        and checks its root: local name RecordingInformationNotification in a DDEX RIN namespace
        (a root that declares no namespace is taken only with the usual "rin" prefix), and a
        known SchemaVersionId ("1.0" or "1.1" goes to schemaVersion). On failure the document
        is empty. */
    static juce::Result parseRoot (LargeBuffer text, XmlTree& document, juce::String& schemaVersion);

    /** "1.0" or "1.1" for a SchemaVersionId value, the empty text for any other. */
    static juce::String versionForSchemaVersionId (const juce::String& value);

    /** True when the URI is a DDEX RIN namespace (http://ddex.net/xml/rin/NN or .../f-rin/NN). */
    static bool isRinNamespace (const juce::String& uri);
};
} // namespace zarn
