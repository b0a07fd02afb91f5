#pragma once

namespace zarn
{
/**
    A combo box listing the names of the saved participant profiles (sorted, case ignored) that
    follows the profile list tree by itself and reports the profile the user picks, once per
    pick. It never changes the tree.
*/
class LocalProfileBox : public ComboBox,
                        private juce::ValueTree::Listener
{
public:
    /** The profile manager's LOCAL_PROFILE_LIST tree. */
    explicit LocalProfileBox (const juce::ValueTree& profileList);
    ~LocalProfileBox() override;

    /** Called with the picked profile (the first in the list with the picked name). */
    std::function<void (const LocalProfile&)> onProfileSelected;

    /** Rebuilds the items from the list, keeping the shown name when it is still there. */
    void refreshProfiles();

    void comboBoxChanged (juce::ComboBox* comboBox) override;

private:
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;

    juce::ValueTree profileList;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LocalProfileBox)
};
} // namespace zarn
