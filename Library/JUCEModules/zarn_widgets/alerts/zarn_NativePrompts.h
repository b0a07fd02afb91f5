#pragma once

namespace zarn
{
/**
    The prompts a person answers: the desktop's file dialog (zenity, found on PATH when a chooser
    opens) or, without one, the framework's chooser, launched asynchronously, and questions and
    notices as zarn::AlertWindow boxes over the owner's window, which dims its
    overlay target while one is open. Uses asynchronous forms only, so it works without modal
    loops.

    In these alert boxes Escape presses the last button, so a question closed with Escape (or
    dismissed with every other modal box) answers with the number of its last button.

    Boxes still open when the prompts go are closed with them, and their completions never run.
*/
class NativePrompts final : public Prompts
{
public:
    /** Boxes dim the overlay target found from the owner and stand over its top-level window. */
    explicit NativePrompts (juce::Component& owner);
    ~NativePrompts() override;

    void chooseFileToOpen (const FileRequest& request, FileCallback onChosen) override;
    void chooseFilesToOpen (const FileRequest& request, FilesCallback onChosen) override;
    void chooseFileToSave (const FileRequest& request, FileCallback onChosen) override;
    void chooseFolder (const FileRequest& request, FileCallback onChosen) override;

    void ask (const AlertWindow& question, AnswerCallback onAnswer) override;
    void tell (const AlertWindow& notice, std::function<void()> onClosed = {}) override;

    /** Where a chooser starts: the location when it exists, else its nearest existing folder
        (keeping the file name for a save), else the home folder. A folder that does not exist
        is never offered. */
    static juce::File existingStart (const juce::File& location, bool keepFileName);

    /** The framework's own chooser, for a desktop without a file dialog: light rows with dark
        names, readable buttons. */
    class ChooserTheme final : public LightTheme
    {
    public:
        ChooserTheme();
    };

    /** Whether choosers are the desktop's own dialog (false: the framework's, themed). */
    static bool usesDesktopDialog();

    /** The arguments of the desktop's dialog (after the program's own path) for a request:
        its title, save or open, several files or a folder, the file or folder it starts at as an
        absolute path, and the request's patterns as its one filter. */
    static juce::StringArray desktopDialogArguments (const FileRequest& request, int flags);

    /** A file chosen to save under the request's one extension ("*.rin"): the name with that
        extension, added when the name lacks it. Any other request keeps the name as chosen. */
    static juce::File withRequestedExtension (const juce::File& chosen, const FileRequest& request);

private:
    using ResultsCallback = std::function<void (const juce::Array<juce::File>&)>;

    void launch (const FileRequest& request, int flags, ResultsCallback onClosed);
    void launchOwnDialog (const FileRequest& request, int flags, ResultsCallback onClosed);
    void launchDesktopDialog (const juce::File& program, const FileRequest& request, int flags, ResultsCallback onClosed);

    class DesktopDialog;
    std::unique_ptr<DesktopDialog> desktopDialog;

    juce::Component::SafePointer<juce::Component> owner;
    std::unique_ptr<juce::FileChooser> chooser;

    ChooserTheme chooserTheme;
    std::unique_ptr<juce::WildcardFileFilter> ownFilter;
    std::unique_ptr<juce::FileBrowserComponent> ownBrowser;
    std::unique_ptr<juce::FileChooserDialogBox> ownDialog;
    std::shared_ptr<bool> ownDialogToken;

    /** Wraps a box's completion so that it runs only while these prompts exist. */
    template <typename Callback>
    Callback whileAlive (Callback completion) const;

    void keepBox (juce::Component* box);

    std::shared_ptr<bool> alive = std::make_shared<bool> (true);
    juce::Array<juce::Component::SafePointer<juce::Component>> openBoxes;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NativePrompts)
};
} // namespace zarn
