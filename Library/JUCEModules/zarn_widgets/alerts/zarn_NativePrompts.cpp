/*
 * Asks the user for files, folders and answers without blocking. The choose functions turn a
 * request into browser flags for launch, which moves the start location to one that exists and
 * then picks zenity, a JUCE dialog built here or the platform chooser; the answer comes back as a
 * list of files that is empty on cancel. ask and tell show message boxes instead and track them in
 * openBoxes. Callbacks arrive later, and expired tokens or deleted dialogs keep them from running
 * once a file request is replaced or this object is gone.
 */
namespace zarn
{
namespace
{
constexpr auto dialogProgram = "zenity";

// What the dialog prints is paths, one a line: far less than this.
constexpr int maxDialogOutputBytes = 1024 * 1024;

bool isSet (int flags, int flag)
{
    return (flags & flag) != 0;
}
} // namespace

/** The desktop's file dialog as a child process, watched from the message thread. Its answer
    is the chosen paths, one a line; anything but a normal end is a cancel. */
class NativePrompts::DesktopDialog final : private juce::Timer
{
public:
    DesktopDialog (const juce::StringArray& command, ResultsCallback callback)
        : onClosed (std::move (callback))
    {
        // Just standard output is captured. When the program cannot be started the timer still
        // fires, after 1 ms, so the callback gets its empty list later and not from inside the
        // constructor, before desktopDialog holds this object.
        started = process.start (command, juce::ChildProcess::wantStdOut);
        startTimer (started ? 100 : 1);
    }

    ~DesktopDialog() override
    {
        stopTimer();

        if (started && process.isRunning())
            process.kill();
    }

private:
    void timerCallback() override
    {
        if (started && process.isRunning())
            return;

        stopTimer();
        juce::Array<juce::File> chosen;

        // A non-zero exit code leaves the list empty, which the choose functions pass on as a
        // cancel. Lines that are not absolute paths, such as empty ones, are dropped.
        if (started && process.getExitCode() == 0)
            for (const auto& line : juce::StringArray::fromLines (readOutput()))
                if (juce::File::isAbsolutePath (line))
                    chosen.add (juce::File (line));

        // The callback may start the next dialog, which replaces this one.
        auto callback = std::move (onClosed);
        // The callback and the list are locals because this object may be deleted during the call;
        // no member may be touched after it.
        callback (chosen);
    }

    juce::String readOutput()
    {
        juce::MemoryOutputStream output;
        char buffer[4096];

        // The limit is tested before each read: 256 full reads of 4096 bytes come to 1,048,576 and
        // stop the loop. After shorter reads the last one may pass the limit by less than a
        // buffer.
        while (output.getDataSize() < (size_t) maxDialogOutputBytes)
        {
            const auto read = process.readProcessOutput (buffer, sizeof (buffer));

            if (read <= 0)
                break;

            output.write (buffer, (size_t) read);
        }

        return output.toUTF8();
    }

    juce::ChildProcess process;
    bool started = false;
    ResultsCallback onClosed;

    JUCE_DECLARE_NON_COPYABLE (DesktopDialog)
};

NativePrompts::NativePrompts (juce::Component& ownerComponent) : owner (&ownerComponent) {}

NativePrompts::~NativePrompts()
{
    desktopDialog.reset();

    // A box never outlives the window that asked; its completion is dropped.
    alive.reset();

    // Deleting a modal box still finishes its modal state and brings a late callback; the token
    // reset above is what holds back the caller's completion. Boxes that closed earlier are null
    // here.
    for (auto& box : openBoxes)
        delete box.getComponent();

    // The modal callback runs later and then finds ownDialogToken expired, so onClosed is not
    // called.
    if (ownDialog != nullptr)
        ownDialog->exitModalState (0);
}

// Climbs from a missing location to the nearest folder that exists. If /music exists but /music/a
// does not, /music/a/song.xml becomes /music/song.xml when the name is kept and /music otherwise.
// When the climb finds nothing, as for an empty location, the home folder stands in. A location
// that exists, even a folder, comes back unchanged.
juce::File NativePrompts::existingStart (const juce::File& location, bool keepFileName)
{
    if (location.exists())
        return location;

    const auto name = location.getFileName();

    for (auto folder = location.getParentDirectory(); folder.getFullPathName().isNotEmpty(); folder = folder.getParentDirectory())
    {
        if (folder.isDirectory())
            return keepFileName && name.isNotEmpty() ? folder.getChildFile (name) : folder;

        // The root is its own parent, so the climb could not get any further from there.
        if (folder == folder.getParentDirectory())
            break;
    }

    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    return keepFileName && name.isNotEmpty() ? home.getChildFile (name) : home;
}

bool NativePrompts::usesDesktopDialog()
{
    return findProgramOnPath (dialogProgram) != juce::File() || juce::FileChooser::isPlatformDialogAvailable();
}

juce::StringArray NativePrompts::desktopDialogArguments (const FileRequest& request, int flags)
{
    using Browser = juce::FileBrowserComponent;
    juce::StringArray arguments { "--file-selection" };

    if (request.title.isNotEmpty())
        arguments.add ("--title=" + request.title);

    const auto foldersOnly = isSet (flags, Browser::canSelectDirectories) && ! isSet (flags, Browser::canSelectFiles);

    if (isSet (flags, Browser::saveMode))
        arguments.add ("--save");

    if (isSet (flags, Browser::warnAboutOverwriting))
        arguments.add ("--confirm-overwrite");

    // The newline separator matches the reader in DesktopDialog, which splits the output into
    // lines.
    if (isSet (flags, Browser::canSelectMultipleItems))
        arguments.addArray ({ "--multiple", "--separator=\n" });

    if (foldersOnly)
        arguments.add ("--directory");

    // An absolute path: a folder (ending in "/") is opened with no name proposed, a file's
    // folder is opened with its name proposed (or selected).
    const auto start = request.initialLocation;

    if (start.isDirectory())
        arguments.add ("--filename=" + juce::File::addTrailingSeparator (start.getFullPathName()));
    else if (start != juce::File())
        arguments.add ("--filename=" + start.getFullPathName());

    // A request of *.wav;*.aif becomes one filter, "*.wav *.aif". Folder requests, an empty
    // pattern and the match-all patterns send no filter.
    const auto patterns = juce::StringArray::fromTokens (request.patterns, ";,|", "\"");

    if (! foldersOnly && ! patterns.isEmpty() && request.patterns.trim() != "*" && request.patterns.trim() != "*.*")
        arguments.add ("--file-filter=" + patterns.joinIntoString (" "));

    return arguments;
}

juce::File NativePrompts::withRequestedExtension (const juce::File& chosen, const FileRequest& request)
{
    const auto pattern = request.patterns.trim();
    // For *.xml this is ".xml". A bare "*." leaves one character and is refused below, as are
    // lists such as *.wav;*.aif and double extensions such as *.tar.gz.
    const auto extension = pattern.substring (1);

    // Only one pattern of the form "*.ext" names the extension a saved file must have.
    if (chosen == juce::File() || ! pattern.startsWith ("*.") || extension.length() < 2
        || extension.substring (1).containsAnyOf ("*?.;,| "))
        return chosen;

    if (chosen.getFileName().endsWithIgnoreCase (extension))
        return chosen;

    // The extension is appended and replaces nothing: with *.xml, song becomes song.xml and
    // song.txt becomes song.txt.xml, while SONG.XML has already returned unchanged.
    return chosen.getSiblingFile (chosen.getFileName() + extension);
}

void NativePrompts::launchDesktopDialog (const juce::File& program, const FileRequest& request, int flags,
                                         ResultsCallback onClosed)
{
    auto command = desktopDialogArguments (request, flags);
    command.insert (0, program.getFullPathName());

    // A new request replaces a dialog still open; its callback is then never called.
    desktopDialog.reset();
    // The reset comes first because plain assignment would start the new process while the old one
    // was still running.
    desktopDialog = std::make_unique<DesktopDialog> (command, std::move (onClosed));
}

void NativePrompts::launch (const FileRequest& request, int flags, ResultsCallback onClosed)
{
    const auto isSave = (flags & juce::FileBrowserComponent::saveMode) != 0;
    const auto start = existingStart (request.initialLocation, isSave);
    const FileRequest startingThere { request.title, start, request.patterns };

    if (const auto program = findProgramOnPath (dialogProgram); program != juce::File())
    {
        launchDesktopDialog (program, startingThere, flags, std::move (onClosed));
        return;
    }

    if (! usesDesktopDialog())
    {
        launchOwnDialog (startingThere, flags, std::move (onClosed));
        return;
    }

    // A new request replaces a chooser still open; its callback is then never called.
    chooser = std::make_unique<juce::FileChooser> (request.title, start, request.patterns, true);
    chooser->launchAsync (flags, [onClosed = std::move (onClosed)] (const juce::FileChooser& fc) { onClosed (fc.getResults()); });
}

void NativePrompts::launchOwnDialog (const FileRequest& request, int flags, ResultsCallback onClosed)
{
    if (ownDialog != nullptr)
        ownDialog->exitModalState (0);

    // The callback of a replaced dialog is never called.
    ownDialogToken = std::make_shared<bool> (true);

    const auto selectsFiles = (flags & juce::FileBrowserComponent::canSelectFiles) != 0;
    const auto selectsFolders = (flags & juce::FileBrowserComponent::canSelectDirectories) != 0;
    ownFilter = std::make_unique<juce::WildcardFileFilter> (selectsFiles ? request.patterns : juce::String(),
                                                            selectsFolders ? "*" : juce::String(), juce::String());
    ownBrowser = std::make_unique<juce::FileBrowserComponent> (flags, request.initialLocation, ownFilter.get(), nullptr);
    ownDialog = std::make_unique<juce::FileChooserDialogBox> (request.title, juce::String(), *ownBrowser,
                                                              (flags & juce::FileBrowserComponent::warnAboutOverwriting) != 0,
                                                              Palette::white, nullptr);
    ownDialog->setLookAndFeel (&chooserTheme);
    ownDialog->centreWithDefaultSize (owner.getComponent());

    // Holding the token weakly ties the callback to this request: ownDialogToken is its sole
    // owner, so a newer request or the destruction of this object makes it expire.
    std::weak_ptr<bool> token (ownDialogToken);
    auto* browser = ownBrowser.get();

    // The box belongs to ownDialog, so the last argument tells the modal manager not to delete it.
    ownDialog->enterModalState (true, juce::ModalCallbackFunction::create ([token, browser, onClosed = std::move (onClosed)] (int result) {
                                    // This test has to come before browser is used, since a newer
                                    // request replaces the browser it points to.
                                    if (token.expired())
                                        return;

                                    juce::Array<juce::File> chosen;

                                    // A result of 0 is a cancel; it fails the loop condition at
                                    // once and leaves the list empty.
                                    for (int i = 0; result != 0 && i < browser->getNumSelectedFiles(); ++i)
                                        chosen.add (browser->getSelectedFile (i));

                                    onClosed (chosen);
                                }),
                                false);
}

void NativePrompts::chooseFileToOpen (const FileRequest& request, FileCallback onChosen)
{
    // An empty list becomes an empty juce::File, which is how a cancel reaches the caller.
    // onChosen is called without a test, so it must not be empty.
    launch (request, juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
            [onChosen = std::move (onChosen)] (const juce::Array<juce::File>& files) { onChosen (files.isEmpty() ? juce::File() : files.getFirst()); });
}

void NativePrompts::chooseFilesToOpen (const FileRequest& request, FilesCallback onChosen)
{
    launch (request,
            juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles
                | juce::FileBrowserComponent::canSelectMultipleItems,
            [onChosen = std::move (onChosen)] (const juce::Array<juce::File>& files) { onChosen (files); });
}

void NativePrompts::chooseFileToSave (const FileRequest& request, FileCallback onChosen)
{
    launch (request,
            juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                | juce::FileBrowserComponent::warnAboutOverwriting,
            [this, request, onChosen = std::move (onChosen)] (const juce::Array<juce::File>& files) {
                const auto typed = files.isEmpty() ? juce::File() : files.getFirst();
                // With *.xml, typing song gives song.xml, a name the dialog never asked about;
                // typing song.xml leaves both names equal and needs no second question.
                const auto named = withRequestedExtension (typed, request);

                // The dialog asked before replacing the name as typed; the name with its
                // extension added is asked about here.
                if (named == typed || ! named.exists())
                {
                    onChosen (named);
                    return;
                }

                // ask returns at once, so the file and the callback are copied into the answer
                // handler. Replace gives 1 and hands over the file; Cancel and Escape give another
                // number and end as an empty file.
                ask ({ "Replace file?", "A file named \"" + named.getFileName() + "\" already exists in \"" + named.getParentDirectory().getFullPathName() + "\". Do you want to replace it?",
                       "Replace", "Cancel" },
                     [named, onChosen] (int answer) { onChosen (answer == 1 ? named : juce::File()); });
            });
}

void NativePrompts::chooseFolder (const FileRequest& request, FileCallback onChosen)
{
    // Leaving out canSelectFiles is what makes desktopDialogArguments ask for a folder and skip
    // the file filter.
    launch (request, juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories,
            [onChosen = std::move (onChosen)] (const juce::Array<juce::File>& files) { onChosen (files.isEmpty() ? juce::File() : files.getFirst()); });
}

//==============================================================================
NativePrompts::ChooserTheme::ChooserTheme()
{
    // Components without a colour of their own look it up in their look-and-feel, so this table
    // dresses the whole box, children included.
    const std::initializer_list<std::pair<int, juce::Colour>> colours {
        // The box is the program's charcoal window: light title and labels around a white list.
        { juce::FileChooserDialogBox::titleTextColourId, Palette::white },
        { juce::DirectoryContentsDisplayComponent::textColourId, Palette::darkText },
        { juce::DirectoryContentsDisplayComponent::highlightColourId, Palette::selectionBlue },
        { juce::DirectoryContentsDisplayComponent::highlightedTextColourId, Palette::darkText },
        { juce::FileBrowserComponent::currentPathBoxBackgroundColourId, Palette::white },
        { juce::FileBrowserComponent::currentPathBoxTextColourId, Palette::darkText },
        { juce::FileBrowserComponent::currentPathBoxArrowColourId, Palette::accentPurple },
        { juce::FileBrowserComponent::filenameBoxBackgroundColourId, Palette::white },
        { juce::FileBrowserComponent::filenameBoxTextColourId, Palette::darkText },
        { juce::TextEditor::outlineColourId, Palette::midGrey },
        { juce::TextButton::buttonColourId, Palette::accentPurple },
        { juce::TextButton::buttonOnColourId, Palette::accentPurple },
        { juce::TextButton::textColourOffId, Palette::white },
        { juce::TextButton::textColourOnId, Palette::white },
        { juce::Label::backgroundColourId, Palette::transparent },
        { juce::Label::textColourId, Palette::white },
        { juce::ListBox::outlineColourId, Palette::midGrey },
    };

    for (const auto& [id, colour] : colours)
        setColour (id, colour);
}

template <typename Callback>
Callback NativePrompts::whileAlive (Callback completion) const
{
    // The parameter pack lets one wrapper serve answers that carry a number and notices that carry
    // nothing. It holds alive weakly, so the reset in the destructor silences it, and an empty
    // completion is tolerated.
    return [token = std::weak_ptr<bool> (alive), completion = std::move (completion)] (auto... result) {
        if (! token.expired() && completion != nullptr)
            completion (result...);
    };
}

void NativePrompts::keepBox (juce::Component* box)
{
    // Boxes that closed since the last call have become null and are removed first, so the list
    // does not grow with each prompt.
    openBoxes.removeIf ([] (const auto& b) { return b == nullptr; });

    if (box != nullptr)
        openBoxes.add (box);
}

void NativePrompts::ask (const AlertWindow& question, AnswerCallback onAnswer)
{
    keepBox (AlertWindow::askAsync (question, owner, owner, whileAlive (std::move (onAnswer))));
}

void NativePrompts::tell (const AlertWindow& notice, std::function<void()> onClosed)
{
    // The type of onClosed selects the showAsync overload that drops the result.
    keepBox (AlertWindow::showAsync (notice, owner, owner, whileAlive (std::move (onClosed))));
}
} // namespace zarn
