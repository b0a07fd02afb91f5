#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <functional>
#include <vector>

/**
    What a credit page writes into the state when the editor closes, so that unconfirmed input
    survives a closed and reopened editor and a later back still drops it.

    The page names its fields once (addField), tells when it has loaded them from a credit
    (loaded, fieldLoaded, saved), and calls writeChangedFields() from its destructor. Then only
    the fields whose value differs from what the page loaded are written, only into the credit
    they were loaded from, and only while that credit is still in the credit group and its
    editing has not ended (a change of its isReadyToLoad, which finishing and the exit
    confirmation make, makes the page forget it). Another credit made current in the meantime, by
    its notes or a row's edit, is never written.
*/
class CreditWriteBack : private juce::ValueTree::Listener
{
public:
    /** Reads what a field shows now. */
    using Reader = std::function<juce::var()>;

    /** Writes what a field shows into the credit through the undo manager. */
    using Writer = std::function<void (juce::ValueTree& credit, const juce::var& value, juce::UndoManager* undoManager)>;

    /** The root of the state and the undo manager the writes go through (the page's). */
    CreditWriteBack (juce::ValueTree& root, juce::UndoManager* undoManager);
    ~CreditWriteBack() override;

    /** A field shown as the property of a part of the credit (EmailComponent, RolesComponent,
        UnionInfo, SongWriterComponent); an invalid part means the credit itself. It is written
        only when that part exists. */
    void addField (const juce::Identifier& part, const juce::Identifier& property, Reader read);

    /** A field stored in another form (a list of children, for example), compared by what
        read gives and written by write. */
    void addField (const juce::Identifier& key, Reader read, Writer write);

    /** The page has just loaded every field from this credit (invalid: from none): what the
        fields show now counts as unchanged. */
    void loaded (const juce::ValueTree& credit);

    /** The same for the current credit of the state. */
    void loadedCurrentCredit();

    /** The page has set one field again from the tree: its value counts as unchanged. */
    void fieldLoaded (const juce::Identifier& property);

    /** The page has written its fields into the credit itself (its next): what they show now
        counts as unchanged. */
    void saved();

    /** Nothing is written back until the page loads a credit again. */
    void forget();

    /** The credit the fields were loaded from, or an invalid tree. */
    juce::ValueTree loadedCredit() const { return credit; }

    /** The keys of the fields that differ from what was loaded. */
    juce::StringArray changedFields() const;

    /** Writes the changed fields into the loaded credit when it may be written (see above);
        returns how many were written. Called from the page's destructor. */
    int writeChangedFields();

    /** Whether two field values are the same: same type and text, lists element by element. */
    static bool sameValue (const juce::var& a, const juce::var& b);

private:
    struct Field
    {
        juce::Identifier key;
        Reader read;
        Writer write;
        juce::var shown;
    };

    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    bool mayWrite() const;

    juce::ValueTree& state;
    juce::UndoManager* undo;
    juce::ValueTree credit;
    std::vector<Field> fields;

    JUCE_DECLARE_NON_COPYABLE (CreditWriteBack)
};
