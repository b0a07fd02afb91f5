#pragma once

namespace zarn::rin1p0
{
/**
    Reads a RIN 1.0 file into a new document.

    The file is parsed from its text (see RinXmlDecoderBase). The JSON object of the root's first
    "Comment" child is kept for the recording and release fields it carries.
*/
class XmlDecoder : public RinXmlDecoderBase
{
public:
    /** Reads and parses the file, then its top-level comment. */
    explicit XmlDecoder (const juce::File& file);

    /** Takes a document already parsed and checked, then reads its top-level comment. */
    explicit XmlDecoder (XmlTree parsedDocument);

    /** A new document: the recording with its album reference and album, the participants
        (parties, then the studios of the sessions, sorted by order index) and the equipment. */
    Rin decode() override;

    /** The parsed top-level comment: a JSON object, or void when the "Comment" element is
        missing or holds no JSON object. */
    const juce::var& getTopLevelComment() const noexcept { return topLevelComment; }

    /** A member of the top-level comment as text; empty when it is missing or not a text or
        number. */
    juce::String getCommentMember (const juce::String& name) const;

    /** All text of the element the "/"-separated path leads to from the root (tags compared
        ignoring case, first match at every step); empty when there is none. */
    juce::String getText (const juce::String& path) const;

private:
    void readTopLevelComment();

    juce::var topLevelComment;
};

/** The child elements of the element in document order, text nodes left out; empty for null. */
juce::Array<const XmlNode*> getChildElements (const XmlNode* parent);

/** The next sibling of the element that is no text node, or nullptr. */
const XmlNode* getNextSiblingElement (const XmlNode& element);

/** The JSON object a comment text holds, or void when the text is no JSON object or nests deeper
    than a comment of this format ever does (which would only exhaust the parser's stack). */
juce::var parseCommentObject (const juce::String& text);

/** A member of a parsed comment as text. Only texts and numbers are taken; a missing member, a
    member of another type (object, array, flag, null) or a comment that is no object gives the
    empty text. */
juce::String getCommentText (const juce::var& comment, const juce::String& name);
} // namespace zarn::rin1p0
