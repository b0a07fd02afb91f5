namespace zarn
{
NativePrompts::NativePrompts (juce::Component& ownerComponent) : owner (&ownerComponent) {}

NativePrompts::~NativePrompts() = default;

void NativePrompts::launch (const FileRequest& request, int flags, std::function<void (const juce::FileChooser&)> onClosed)
{
    // A new request replaces a chooser still open; its callback is then never called.
    chooser = std::make_unique<juce::FileChooser> (request.title, request.initialLocation, request.patterns, true);
    chooser->launchAsync (flags, std::move (onClosed));
}

void NativePrompts::chooseFileToOpen (const FileRequest& request, FileCallback onChosen)
{
    launch (request, juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
            [onChosen = std::move (onChosen)] (const juce::FileChooser& fc) { onChosen (fc.getResult()); });
}

void NativePrompts::chooseFilesToOpen (const FileRequest& request, FilesCallback onChosen)
{
    launch (request,
            juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles
                | juce::FileBrowserComponent::canSelectMultipleItems,
            [onChosen = std::move (onChosen)] (const juce::FileChooser& fc) { onChosen (fc.getResults()); });
}

void NativePrompts::chooseFileToSave (const FileRequest& request, FileCallback onChosen)
{
    launch (request,
            juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                | juce::FileBrowserComponent::warnAboutOverwriting,
            [onChosen = std::move (onChosen)] (const juce::FileChooser& fc) { onChosen (fc.getResult()); });
}

void NativePrompts::chooseFolder (const FileRequest& request, FileCallback onChosen)
{
    launch (request, juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories,
            [onChosen = std::move (onChosen)] (const juce::FileChooser& fc) { onChosen (fc.getResult()); });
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
