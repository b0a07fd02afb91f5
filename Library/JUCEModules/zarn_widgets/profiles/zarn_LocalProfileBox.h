#pragma once

namespace zarn
{
/**
    A combo box listing the names of the saved participant profiles (sorted, case ignored;
    profiles of equal names in list order) that follows the profile list tree by itself and
    reports the profile the user picks, once per pick. Each item stands for its own profile, so
    profiles sharing a name stay apart. It never changes the tree.
*/
class LocalProfileBox : public ComboBox, private juce::ValueTree::Listener
{
public:
    /** The profile manager's LOCAL_PROFILE_LIST tree. */
    explicit LocalProfileBox (const juce::ValueTree& profileList);
    ~LocalProfileBox() override;

    /** Called with the picked profile (the one of the picked item). */
    std::function<void (const LocalProfile&)> onProfileSelected;

    /** The profile of the selected item; an invalid tree when none is selected. */
    LocalProfile getSelectedProfile() const;

    /** Rebuilds the items from the list, keeping the shown profile when it is still there. */
    void refreshProfiles();

    void comboBoxChanged (juce::ComboBox* comboBox) override;

private:
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;

    juce::ValueTree profileList;
    juce::Array<juce::ValueTree> itemProfiles; // the profile of item id i + 1

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LocalProfileBox)
};
} // namespace zarn
