#pragma once

namespace zarn::rin1p1
{
/**
    The participants of a document as the writer lists them, read once from their trees: in
    numeric order of the order indexes they are written with (equal ones in list order), each
    with what the writers ask of it more than once (studio or not, party reference, the DDEX
    record of each role).

    Making it numbers the party references (reference_id) of the participants written as
    parties (P-00003, P-00004, ...) in the document, through the participant list's undo manager:
    every participant but a studio that holds studio roles only.
*/
class WrittenParticipants
{
public:
    /** A role: its tree, category, detail and record (an empty record when none matches). */
    struct Role
    {
        juce::ValueTree tree;
        juce::String category, detail;
        const DdexValue* record;
    };

    /** The roles of one participant, in role order. */
    struct Roles
    {
        const Role* first;
        const Role* last;

        const Role* begin() const noexcept { return first; }
        const Role* end() const noexcept { return last; }
        size_t size() const noexcept { return (size_t) (last - first); }
    };

    struct Entry
    {
        juce::ValueTree tree;
        juce::String reference; // empty for a participant not written as a party
        size_t firstRole, endRole;
        bool isStudio;

        /** Written as a Party: not a studio, or a studio that holds another role as well. */
        bool isParty;

        /** The order index written for it: its own, or, for a studio that has none or shares
            it with an earlier participant, a new one. */
        juce::String orderIndex;

        /** The property as text (empty when the tree has none). */
        juce::String text (const juce::Identifier& property) const { return tree[property].toString(); }
    };

    explicit WrittenParticipants (const Rin& rin);

    const std::vector<Entry>& getAll() const noexcept { return participants; }

    Roles getRoles (const Entry& participant) const noexcept;

    /** The party a publisher reference with this order index points to: the first participant
        written as a party with that order index, or nullptr. */
    const Entry* findPublisher (const juce::String& orderIndex) const;

    /** True when a participant is a studio (has a role of the category "Studio"). */
    bool hasStudios() const noexcept { return anyStudio; }

private:
    std::vector<Entry> participants;
    std::vector<Role> roles;
    std::vector<std::pair<juce::String, size_t>> publishersByOrderIndex;
    bool anyStudio = false;
};
} // namespace zarn::rin1p1
