/*
 * Runs the recording page, which shows either its six sections or the new-recording panel. Whether
 * newRecordingWizard is null decides between the two for layout and height alike, and a change of
 * the selected file path switches them. Text typed in the panel goes straight into
 * editedRecording, the same object the sections are bound to. Two section buttons copy a group of
 * its values into the listed files by loading, changing and saving each in turn.
 */
#include "zarn_RecordingEditor.h"

#include "Editor/Layout/zarn_ColumnLayout.h"

namespace
{
// The absolute-path test comes first because juce::File expects a full path. A folder does not
// count as a file.
bool namesExistingFile (const juce::String& path)
{
    return juce::File::isAbsolutePath (path) && juce::File (path).existsAsFile();
}

void copyGroup (RecordingEditor::Group group, const zarn::Recording& from, zarn::Recording& to)
{
    if (group == RecordingEditor::Group::release)
    {
        // Replaces all properties of the target's album tree: those the source lacks are removed,
        // and child trees stay as they are. The recording's release date and the album reference's
        // track and disc numbers are not part of this copy.
        to.albumRef.album.tree.copyPropertiesFrom (from.albumRef.album.tree, nullptr);
        to.record_label = from.record_label.get();
        return;
    }

    // Pointers to members let one loop copy all eight values, which must therefore share one type.
    for (auto member : { &zarn::Recording::source_format, &zarn::Recording::source_samplerate,
                         &zarn::Recording::source_bitdepth, &zarn::Recording::mix_format,
                         &zarn::Recording::mix_samplerate, &zarn::Recording::mix_bitdepth,
                         &zarn::Recording::contains_samples, &zarn::Recording::is_explicit })
        (to.*member) = (from.*member).get();
}
} // namespace

// The sections receive the address of editedRecording and bind to it in their constructors, so it
// must stay declared before them in the class.
RecordingEditor::RecordingEditor (EditorSessionState& state)
    : zarn::ViewportChild ("Recording Details"),
      editedRecording (state.editorRin.rin.recording),
      editorState (state)
{
    for (auto* section : getSections())
        addAndMakeVisible (section);

    releaseDetails.actionButton->onClick = [this] { writeToAllLoadedRins (Group::release); };
    technicalInfo.actionButton->onClick = [this] { writeToAllLoadedRins (Group::technical); };

    selectedFileValue.referTo (editorState.stateTree.getPropertyAsValue (EditorIDs::selected_rin_file, nullptr));
    selectedFileValue.addListener (this);

    if (selectedFileValue.toString().isEmpty())
        showNewRecordingWizard();

    projectIdValue.referTo (editedRecording.albumRef.album.project_id.getPropertyAsValue());
    projectIdValue.addListener (this);
    // The listener hears of later changes only, so the button's first state is set here.
    codesSection.actionButton->setEnabled (projectIdValue.toString().isEmpty());

    setBufferedToImage (true);
    setOpaque (true);
}

RecordingEditor::~RecordingEditor()
{
    selectedFileValue.removeListener (this);
    projectIdValue.removeListener (this);
}

// Gives the order from top to bottom. The array size and the gap count in getContentHeight must
// change along with this list.
std::array<RecordingEditorSection*, 6> RecordingEditor::getSections()
{
    return { &basicInfo, &releaseDetails, &advancedInfo, &descriptionSection, &codesSection, &technicalInfo };
}

void RecordingEditor::valueChanged (juce::Value& value)
{
    // Both values report to this one listener, and their source tells them apart.
    if (value.refersToSameSourceAs (projectIdValue))
    {
        codesSection.actionButton->setEnabled (value.toString().isEmpty());
        return;
    }

    if (! value.refersToSameSourceAs (selectedFileValue))
        return;

    // Going from one existing file to another changes nothing here; the panel is closed or opened
    // only if it is in the wrong state.
    if (namesExistingFile (value.toString()))
    {
        if (newRecordingWizard != nullptr)
            closeNewRecordingWizard();
    }
    else if (newRecordingWizard == nullptr)
    {
        showNewRecordingWizard();
    }
}

bool RecordingEditor::writeToAllLoadedRins (Group group)
{
    for (auto& entry : zarn::RinFile::createListFromTree (editorState.rinFileList, nullptr))
    {
        const auto path = entry.path.get();

        // A file that does not load (missing, unreadable, never saved) is neither overwritten nor made.
        if (! namesExistingFile (path))
            continue;

        // The callback holds path by reference, so it has to run before writeListedFile returns.
        const auto written = editorState.writeListedFile (path, [this, group, &path] {
            auto loaded = zarn::loadRinFile (juce::File (path));

            // Reporting success for a file that does not load lets the loop go on to the next one.
            if (! loaded.loaded)
                return juce::Result::ok();

            copyGroup (group, editedRecording, loaded.rin.recording);
            return zarn::saveRinFile (loaded.rin, juce::File (path));
        });

        if (written.failed())
        {
            if (onDetailsNotWritten != nullptr)
                onDetailsNotWritten();

            // Files already written keep their new values: if the second of three fails, the first
            // stays changed and the third is not tried.
            return false;
        }
    }

    return true;
}

void RecordingEditor::showNewRecordingWizard()
{
    newRecordingWizard = std::make_unique<NewRecordingWizard>();
    addAndMakeVisible (*newRecordingWizard);
    newRecordingWizard->onNext = [this] { applyNewRecordingDetails(); };
    newRecordingWizard->onEdited = [this] { writeNewRecordingDetails(); };
    setSectionsVisible (false);
    scrollViewportTo (0);

    // The page is as narrow as the panel allows.
    if (auto* container = zarn::findViewportParent (this))
        container->resized();

    // The container may leave this page at its old size, in which case no layout would follow by
    // itself.
    resized();
}

void RecordingEditor::closeNewRecordingWizard()
{
    // The panel has to be gone before the layout calls below, because resized and getContentHeight
    // test the pointer.
    newRecordingWizard.reset();
    setSectionsVisible (true);

    if (auto* container = zarn::findViewportParent (this))
        container->resized();

    resized();
}

void RecordingEditor::applyNewRecordingDetails()
{
    if (newRecordingWizard == nullptr)
        return;

    // The values live in the panel, so they are read before closing deletes it.
    editedRecording.artist_name = newRecordingWizard->mainArtistValue.toString();
    editedRecording.title = newRecordingWizard->songNameValue.toString();
    editedRecording.version = newRecordingWizard->songVersionValue.toString();
    editedRecording.genre = newRecordingWizard->songGenreValue.toString();
    closeNewRecordingWizard();
}

void RecordingEditor::writeNewRecordingDetails()
{
    if (newRecordingWizard == nullptr)
        return;

    // Typed text is part of the document at once (quitting then asks to save it); only what
    // changed is written.
    auto& wizard = *newRecordingWizard;
    const std::pair<juce::CachedValue<juce::String>*, juce::TextEditor*> fields[] = {
        { &editedRecording.artist_name, wizard.mainArtist.editor },
        { &editedRecording.title, wizard.songName.editor },
        { &editedRecording.version, wizard.songVersion.editor },
        { &editedRecording.genre, wizard.songGenre.editor },
    };

    // Typing in Song Name alone thus sets the title and leaves the other three properties
    // untouched.
    for (const auto& [stored, typed] : fields)
        if (stored->get() != typed->getText())
            *stored = typed->getText();
}

void RecordingEditor::setSectionsVisible (bool visible)
{
    for (auto* section : getSections())
        section->setVisible (visible);
}

void RecordingEditor::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::lightGrey);
}

void RecordingEditor::resized()
{
    ColumnLayout column (pageMargin, pageMargin, getWidth() - 2 * pageMargin, getHeight() - 2 * pageMargin);

    if (newRecordingWizard != nullptr)
    {
        newRecordingWizard->setBounds (column.takeRow (wizardHeight));
        // The hidden sections keep their old bounds until the panel closes and the page is laid
        // out again.
        return;
    }

    for (auto* section : getSections())
    {
        if (section != &basicInfo)
            column.skip (sectionGap);

        section->setBounds (column.takeRow (section->getContentHeight()));
    }
}

int RecordingEditor::getContentHeight()
{
    // With the panel this gives 2 * 50 + 350 = 450.
    if (newRecordingWizard != nullptr)
        return 2 * pageMargin + wizardHeight;

    // Six sections have five gaps, so margins and gaps take 100 + 125 = 225 before the sections'
    // own heights are added.
    auto height = 2 * pageMargin + 5 * sectionGap;

    for (auto* section : getSections())
        height += section->getContentHeight();

    return height;
}
