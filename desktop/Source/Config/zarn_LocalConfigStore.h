#pragma once

#include <juce_core/juce_core.h>

/**
    The program's configuration file "sessioncfg" in its data folder: the stored session (user
    id, protected token, whether it persists, the window position) and the preferences.

    A short-lived object: create a store (which reads the file), read or change values, call
    save() after a change and drop it. Every store holds its own copy of the document; the last
    save wins. Loads and saves of the file are serialised within the process and a save replaces
    the file in one step, so a load sees either the old or the new document, and a file that
    can't be read at some instant is never replaced by an empty one.
*/
class LocalConfigStore
{
public:
    /** Loads the program's configuration file, creating it with empty sections when it is
        missing, names a folder or is not XML. */
    LocalConfigStore();

    /** The same for another file (tests). */
    explicit LocalConfigStore (const juce::File& configFile);

    /** Frees the document; unsaved changes are lost. */
    ~LocalConfigStore();

    /** The text of Session/Id; empty when absent. */
    juce::String getSessionId() const;

    /** The token stored under Session/Token, unprotected. A text that is not in the protected
        form is returned unchanged; empty when absent. */
    juce::String getSessionToken() const;

    /** True exactly when Session/ShouldPersist holds "true". */
    bool getShouldPersist() const;

    /** The text of Preferences/RinDirectory; empty when absent. */
    juce::String getRinDirectory() const;

    void setSessionId (const juce::String& id);

    /** Stores the token protected; an empty token is stored as an empty text. */
    void setSessionToken (const juce::String& token);

    void setShouldPersist (bool shouldPersist);
    void setRinDirectory (const juce::String& path);

    /** Writes the whole document back to the file (mode 0600, replaced in one step).
        Returns true when the file was written. */
    bool save();

    /** The Session element, for the window position attribute; nullptr when there is none. */
    juce::XmlElement* getSessionElement() const noexcept { return session; }

    /** What the user should be told about the last load in this process that found its file
        damaged or unreadable (what happened and where the file is), then forgets it; empty when
        there is nothing to tell. */
    static juce::String takeLoadProblem();

    /** The program's configuration file. */
    static juce::File getDefaultFile();

    const juce::File& getFile() const noexcept { return file; }

    static const juce::Identifier rootTag, sessionTag, preferencesTag, idTag, tokenTag,
        shouldPersistTag, rinDirectoryTag, lastWindowPositionAttribute;

private:
    void load();
    void createDefault (bool writeFile);
    bool writeDocument() const;

    static juce::XmlElement* findChild (const juce::XmlElement* parent, const juce::Identifier& tag);
    static juce::String childText (const juce::XmlElement* section, const juce::Identifier& tag);
    static void setChildText (juce::XmlElement* section, const juce::Identifier& tag, const juce::String& text);

    juce::File file;
    std::unique_ptr<juce::XmlElement> root;
    bool keepFile = false; // the file could not be read and must not be written over
    juce::XmlElement* session = nullptr;
    juce::XmlElement* preferences = nullptr;

    JUCE_DECLARE_NON_COPYABLE (LocalConfigStore)
};
