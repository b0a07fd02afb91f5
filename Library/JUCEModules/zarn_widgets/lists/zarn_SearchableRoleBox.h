#pragma once

namespace zarn
{
/**
    Searches every contributor role and instrument of the DDEX vocabulary, bound to one role of
    a participant: choosing an entry writes the role's category and detail; leaving the box
    after typing without a choice empties both. Roles whose name is the whole query come first.
*/
class SearchableRoleBox : public SearchableListBox<SearchableRole>
{
public:
    /** Shares the role's tree. */
    explicit SearchableRoleBox (const Role& role);

    void updateResults (const juce::String& query) override;

    /** Shows the bound role's text when it differs from the editor's. */
    void showCurrentRole();

    /** One item per DDEX value, category by category in the fixed category order. */
    static juce::Array<SearchableRole> buildRoleItems();

    /** The list every role box searches, built once. */
    static std::shared_ptr<const juce::Array<SearchableRole>> getRoleItems();

    const Role& getRole() const noexcept { return role; }

private:
    Role role;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SearchableRoleBox)
};
} // namespace zarn
