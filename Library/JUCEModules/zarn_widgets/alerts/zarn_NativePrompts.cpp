namespace zarn
{
NativePrompts::NativePrompts (juce::Component& ownerComponent) : owner (&ownerComponent) {}

NativePrompts::~NativePrompts()
{
    if (ownDialog != nullptr)
        ownDialog->exitModalState (0);
}

juce::File NativePrompts::existingStart (const juce::File& location, bool keepFileName)
{
    if (location.exists())
        return location;

    const auto name = location.getFileName();

    for (auto folder = location.getParentDirectory(); folder.getFullPathName().isNotEmpty(); folder = folder.getParentDirectory())
    {
        if (folder.isDirectory())
            return keepFileName && name.isNotEmpty() ? folder.getChildFile (name) : folder;

        if (folder == folder.getParentDirectory())
            break;
    }

    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    return keepFileName && name.isNotEmpty() ? home.getChildFile (name) : home;
}

bool NativePrompts::usesDesktopDialog()
{
    return juce::FileChooser::isPlatformDialogAvailable();
}

void NativePrompts::launch (const FileRequest& request, int flags, ResultsCallback onClosed)
{
    const auto isSave = (flags & juce::FileBrowserComponent::saveMode) != 0;
    const auto start = existingStart (request.initialLocation, isSave);
    const FileRequest startingThere { request.title, start, request.patterns };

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

    std::weak_ptr<bool> token (ownDialogToken);
    auto* browser = ownBrowser.get();

    ownDialog->enterModalState (true, juce::ModalCallbackFunction::create ([token, browser, onClosed = std::move (onClosed)] (int result)
    {
                                    if (token.expired())
                                        return;

                                    juce::Array<juce::File> chosen;

                                    for (int i = 0; result != 0 && i < browser->getNumSelectedFiles(); ++i)
                                        chosen.add (browser->getSelectedFile (i));

                                    onClosed (chosen);
                                }),
                                false);
}

void NativePrompts::chooseFileToOpen (const FileRequest& request, FileCallback onChosen)
{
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
            [onChosen = std::move (onChosen)] (const juce::Array<juce::File>& files) { onChosen (files.isEmpty() ? juce::File() : files.getFirst()); });
}

void NativePrompts::chooseFolder (const FileRequest& request, FileCallback onChosen)
{
    launch (request, juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories,
            [onChosen = std::move (onChosen)] (const juce::Array<juce::File>& files) { onChosen (files.isEmpty() ? juce::File() : files.getFirst()); });
}

//==============================================================================
NativePrompts::ChooserTheme::ChooserTheme()
{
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

void NativePrompts::ask (const AlertWindow& question, AnswerCallback onAnswer)
{
    AlertWindow::askAsync (question, owner, owner, std::move (onAnswer));
}

void NativePrompts::tell (const AlertWindow& notice, std::function<void()> onClosed)
{
    AlertWindow::showAsync (notice, owner, owner, std::move (onClosed));
}
} // namespace zarn
