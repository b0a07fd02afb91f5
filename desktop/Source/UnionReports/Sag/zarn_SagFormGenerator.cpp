/*
 * Drives the form from file loading to export. Loading resets the state, adds recording rows,
 * checks the set and then offers the studios found in it. Choosing a studio changes
 * recording_studio in the shared tree, and the tree listener answers by importing that studio's
 * address, its vocalists and the producers. Property changes and added or removed rows also
 * re-evaluate the notification dots, which a refused export switches on. Loading and resetting
 * both finish by copying the tree, and holdsEnteredData compares the form with that copy.
 */
#include "zarn_SagFormGenerator.h"

#include "CloudProjects/zarn_ChooseRinFiles.h"
#include "UnionReports/Shared/zarn_ParticipantRules.h"
#include "UnionReports/Shared/zarn_ProfessionalCollection.h"
#include "UnionReports/Shared/zarn_UnionFormIds.h"
#include "UnionReports/Shared/zarn_UnionPageMenus.h"

namespace zarn
{
namespace
{
const juce::Colour dotColour { zarn::Palette::errorRed };

bool hasVoiceRole (const Participant& participant)
{
    return participant.hasRoleWithCategory ("Voice");
}

bool isStudio (const Participant& participant)
{
    return participant.hasRoleWithCategory ("Studio");
}

/** A role of the participant names the studio somewhere below it (a studio reference). */
bool isConnectedToStudio (const Participant& participant, const juce::String& studioName)
{
    for (const auto& role : participant.getRoles())
        if (ValueTreeHelpers::hasChildWithPropertyRecursive (role.tree, IDs::name, studioName))
            return true;

    return false;
}

// The comparison is exact and case-sensitive, so two spellings of one name count as two
// participants.
bool containsName (const juce::Array<Participant>& participants, const juce::String& name)
{
    for (const auto& participant : participants)
        if (participant.name.get() == name)
            return true;

    return false;
}
} // namespace

//==============================================================================
SagFormGenerator::ContentComponent::ContentComponent (SagFormGeneratorState& form)
    : progress (form)
{
    addAndMakeVisible (progress);
    progress.onContentChanged = [this] {
        if (heightChanged != nullptr)
            heightChanged();

        layOutAround();
    };
    progress.setState (form);
    resized();
    setOpaque (true);
}

// The section is held by a weak reference and stays owned by the page, so a deleted section simply
// reads as none. Passing null leaves the area empty.
void SagFormGenerator::ContentComponent::showSection (juce::Component* section)
{
    if (auto* shown = shownSection.get())
        removeChildComponent (shown);

    shownSection = section;

    if (section != nullptr)
        addAndMakeVisible (section);

    layOutAround();
}

void SagFormGenerator::ContentComponent::layOutAround()
{
    // The own layout comes first, then the viewport's holder, which can fit this component to a
    // new content height, then the window around them.
    resized();

    if (auto* holder = findViewportParent (this))
        holder->resized();

    // Without a parent, getTopLevelComponent returns this component, which has just been laid out.
    if (auto* top = getTopLevelComponent(); top != nullptr && top != this)
        top->resized();
}

void SagFormGenerator::ContentComponent::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::lightGrey);
}

void SagFormGenerator::ContentComponent::resized()
{
    const auto w = getWidth();
    // Centres a column of at most 800 with at least 50 on each side. A width of 1000 gives m = 100
    // and a column of 800; a width of 700 gives m = 50 and a column of 600. Below 100 the column
    // would be negative, hence the jmax calls.
    const auto m = (w - juce::jmin (w - 100, 800)) / 2;
    // The width is set before the height is asked for, because the content height can depend on
    // it.
    progress.setSize (juce::jmax (0, w - 2 * m), progress.getHeight());
    const auto top = juce::jmin (getHeight(), progress.getContentHeight());

    // The progress height includes the 25 left free above it: a content height of 225 gives bounds
    // from 25 to 225, and the section starts at 225.
    progress.setBounds (m, 25, juce::jmax (0, w - 2 * m), juce::jmax (0, top - 25));

    if (auto* section = shownSection.get())
        section->setBounds (0, top, w, juce::jmax (0, getHeight() - top));
}

int SagFormGenerator::ContentComponent::getContentHeight()
{
    const auto m = (getWidth() - juce::jmin (getWidth() - 100, 800)) / 2;
    // Uses the same column width as resized, so that the height measured here matches the one laid
    // out there.
    progress.setSize (juce::jmax (0, getWidth() - 2 * m), progress.getHeight());
    int height = progress.getContentHeight();

    // A section that is not a ViewportChild cannot report a height and adds nothing; with no
    // section the cast also gives null.
    if (auto* section = dynamic_cast<ViewportChild*> (shownSection.get()))
        height += section->getContentHeight();

    return height;
}

//==============================================================================
SagFormGenerator::SagFormGenerator (Prompts& promptsToUse, const juce::Array<juce::File>& files,
                                    const juce::File& jobNumberFile)
    : prompts (promptsToUse),
      loadedRinsComponent (state.rinFiles.getTree()),
      sessionEditorContainer (state, jobNumberFile),
      participantEditor (promptsToUse, state),
      content (state)
{
    addAndMakeVisible (navigationMenu);
    addAndMakeVisible (operationsMenu);
    addAndMakeVisible (loadedRinsComponent);

    navigationMenu.sessionDetailsButton.setNotificationDotColour (dotColour);
    navigationMenu.participantsButton.setNotificationDotColour (dotColour);
    operationsMenu.loadButton.setNotificationDotColour (dotColour);

    // The content is a member of this page, so the viewport must not delete it.
    viewport.setViewedComponent (&content, false);
    addAndMakeVisible (viewport);

    // The page is laid out first so the content gets its new height. The container is then laid
    // out explicitly, since JUCE skips resized when a component's size has not changed.
    sessionEditorContainer.onContentChanged = [this] {
        resized();
        sessionEditorContainer.resized();
    };
    navigationMenu.sessionDetailsButton.onClick = [this] { content.showSection (&sessionEditorContainer); };
    navigationMenu.participantsButton.onClick = [this] { content.showSection (&participantEditor); };
    operationsMenu.loadButton.onClick = [this] {
        // The choice can arrive after the page is gone, so the callback holds a SafePointer
        // instead of this. It is tested again after loading, because loading can show a message
        // and the page may be deleted meanwhile.
        chooseRinFiles (prompts, "Select RIN File(s)",
                        [safe = juce::Component::SafePointer<SagFormGenerator> (this)] (const juce::Array<juce::File>& chosen) {
                            if (safe == nullptr)
                                return;

                            safe->loadRinFiles (chosen);

                            if (safe == nullptr || safe->onFilesChosen == nullptr)
                                return;

                            juce::Array<juce::File> passed;

                            if (safe->state.rinFiles.size() > 0)
                                for (const auto& item : safe->loaded)
                                    passed.add (item.file);

                            safe->onFilesChosen (passed);
                        });
    };
    operationsMenu.exportButton.onClick = [this] { exportSessionReport(); };
    loadedRinsComponent.onCloseAll = [this] { reset(); };

    state.tree.addListener (this);
    // JUCE delivers this click later through the message loop, not inside this call.
    navigationMenu.sessionDetailsButton.triggerClick();
    // Gives holdsEnteredData something to compare with even when no files are passed in.
    formAsLoaded = state.tree.createCopy();

    if (! files.isEmpty())
        loadRinFiles (files);
}

SagFormGenerator::~SagFormGenerator()
{
    // Stops tree callbacks before the members they use are destroyed. The section is detached as
    // well, because content is declared after the two editors and is therefore destroyed before
    // them.
    state.tree.removeListener (this);
    content.showSection (nullptr);
}

//==============================================================================
void SagFormGenerator::reset()
{
    // The state goes first, since the progress and the layouts below are brought up to date from
    // it. The copy is taken last, so whatever the editors write during their own reset belongs to
    // the empty form and not to the user's input.
    state.resetToDefaults();
    loaded.clear();
    sessionEditorContainer.reset();
    content.progress.setState (state);
    content.resized();
    resized();
    formAsLoaded = state.tree.createCopy();
}

bool SagFormGenerator::holdsEnteredData()
{
    // Text still in a box is not in the tree yet, so it has to be committed before the trees are
    // compared. The comparison covers the child lists as well as the header properties.
    TypedText::commitWithin (*this);
    return ! state.tree.isEquivalentTo (formAsLoaded);
}

void SagFormGenerator::loadRinFiles (const juce::Array<juce::File>& files)
{
    // The loader has several early returns; copying the tree out here covers them all, including a
    // failed check.
    loadRinFilesIntoForm (files);
    formAsLoaded = state.tree.createCopy();
}

void SagFormGenerator::loadRinFilesIntoForm (const juce::Array<juce::File>& files)
{
    if (files.isEmpty())
        return;

    // Comes after the test for an empty selection, so an empty selection leaves the current form
    // as it is.
    reset();

    // This only informs: with ten files the message appears and the first eight are still loaded.
    if (files.size() > maxFiles)
        prompts.tell (AlertWindow ("More than " + juce::String (maxFiles) + " files selected",
                                   "Reports can only be generated for " + juce::String (maxFiles) + " recordings at a time"));

    juce::Array<RinFile> entries;

    for (int i = 0; i < juce::jmin (files.size(), maxFiles); ++i)
    {
        // A file that cannot be loaded is skipped, but i still counts it: if the second of three
        // files fails, the rows are made with 0 and 2.
        auto result = loadRinFile (files.getReference (i));

        if (! result.loaded)
            continue;

        const auto& recording = result.rin.recording;
        SagRecording row (i, recording);
        state.recordings.add (row);
        loaded.add ({ result.rin, row, files.getReference (i) });
        entries.add (RinFile (files.getReference (i).getFullPathName(), recording.albumRef.track_number.get(),
                              recording.albumRef.album.album_title.get()));
    }

    // The check comes before the file rows are added, so after a failure state.rinFiles stays
    // empty. The "Load RIN(s)" callback relies on this to report no files although loaded has
    // entries.
    if (const auto problems = checkLoadedSagRecordings (loaded); problems != 0)
    {
        showLoadProblem (problems);
        return;
    }

    // Track numbers are compared as integers, so "10" follows "9", and an empty or non-numeric
    // text counts as 0 and comes first. Equal numbers keep the order of selection. Only the file
    // list is sorted; the recordings stay in the order they were selected.
    std::stable_sort (entries.begin(), entries.end(), [] (const RinFile& a, const RinFile& b) {
        return a.track_number.get().getIntValue() < b.track_number.get().getIntValue();
    });

    for (const auto& entry : entries)
        state.rinFiles.add (entry);

    // Reached with nothing loaded when every file failed, because the check reports no problem for
    // an empty set.
    if (loaded.isEmpty())
        return;

    // The first loaded file supplies the header. The check has ensured that the album title is the
    // same in all of them, but artist and label may differ.
    state.fillFromRecording (loaded.getReference (0).rin.recording);

    juce::Array<Participant> studios;

    for (const auto& item : loaded)
    {
        // Collected per file, so a name is compared only with the studios of earlier files; two
        // studios of the same name within one file are both kept.
        juce::Array<Participant> fromThisFile;

        for (const auto& participant : item.rin.getParticipants())
            if (isStudio (participant) && ! containsName (studios, participant.name.get()))
                fromThisFile.add (participant);

        studios.addArray (fromThisFile);
    }

    sessionEditorContainer.setStudios (studios);
    sessionEditorContainer.setRecordings (state.recordings.getAll());
}

// Collects all problems as bits in one pass. Artist and album title are required in each file, a
// vocalist and a producer only once in the whole set. One file without an artist name and without
// a vocalist, but with a producer, gives 1 + 8 = 9.
int SagFormGenerator::checkLoadedSagRecordings (const juce::Array<LoadedRecording>& loaded)
{
    if (loaded.isEmpty())
        return 0;

    int problems = 0;
    bool anyVoice = false, anyProducer = false;
    const auto firstAlbum = loaded.getReference (0).rin.recording.albumRef.album.album_title.get();

    for (const auto& item : loaded)
    {
        const auto& recording = item.rin.recording;
        const auto album = recording.albumRef.album.album_title.get();

        if (recording.artist_name.get().isEmpty())
            problems |= missingArtistName;

        // An empty title is not counted as a different album. If the first title is empty and the
        // second is "X", both bits are set (2 + 4 = 6), and showLoadProblem then reports the
        // missing title.
        if (album.isEmpty())
            problems |= missingAlbumTitle;
        else if (album != firstAlbum)
            problems |= severalAlbums;

        for (const auto& participant : item.rin.getParticipants())
        {
            anyVoice = anyVoice || hasVoiceRole (participant);
            anyProducer = anyProducer || hasProductionRole (participant);
        }
    }

    if (! anyVoice)
        problems |= noVocalists;

    if (! anyProducer)
        problems |= noProducers;

    return problems;
}

// Shows one message even when several bits are set; the order of the tests is the priority. Within
// missing information the album title goes before the artist name, so 3 is reported as a missing
// album title.
void SagFormGenerator::showLoadProblem (int problems)
{
    if ((problems & (missingArtistName | missingAlbumTitle)) != 0)
        prompts.tell (AlertWindow ("Missing information",
                                   juce::String ("The selected file(s) contain one or more recordings with a missing ")
                                       + ((problems & missingAlbumTitle) != 0 ? "album title" : "artist name")));
    else if ((problems & severalAlbums) != 0)
        prompts.tell (AlertWindow ("Too many albums selected", "Reports must be generated for one album at a time"));
    else if ((problems & noVocalists) != 0)
        prompts.tell (AlertWindow ("No vocalists found",
                                   "The selected file(s) do not contain any vocalists.\nReturn to Zedaruv Edivuro and enter "
                                   "any vocalists before generating a report"));
    else if ((problems & noProducers) != 0)
        prompts.tell (AlertWindow ("No producers found",
                                   "The selected file(s) do not contain any producers.\nReturn to Zedaruv Edivuro and enter a "
                                   "producer before generating a report"));
}

void SagFormGenerator::importFromStudio (const juce::String& studioName)
{
    if (studioName.isEmpty())
    {
        sessionEditorContainer.setProducers ({});
        state.professionals.replaceAll ({});
        return;
    }

    juce::Array<SagProfessional> vocalists;
    juce::Array<Participant> producers;

    // The first date found wins, and a date already in the form is kept, whether typed or taken
    // from an earlier studio. Writing it calls the tree listener again, but a change of
    // recording_date starts no second import.
    const auto takeDate = [this] (const Participant& participant) {
        if (participant.participation_date.get().isNotEmpty() && state.recording_date.get().isEmpty())
            state.recording_date = participant.participation_date.get();
    };

    for (const auto& item : loaded)
    {
        const auto reference = item.recording.recording_reference.get();

        for (const auto& participant : item.rin.getParticipants())
        {
            if (isStudio (participant) && participant.name.get() == studioName)
            {
                // Unlike the date, the address is overwritten by each file that contains the
                // studio, so the last one counts.
                state.record_co_address = participant.address1.get();
                state.record_co_city = participant.city.get();
                state.record_co_state = participant.state.get();
                state.record_co_post_code = participant.post_code.get();
                takeDate (participant);
            }
            else if (isConnectedToStudio (participant, studioName))
            {
                takeDate (participant);

                if (hasVoiceRole (participant))
                {
                    SagProfessional vocalist (participant);
                    // The reference is attached before merging, while it is still known which file
                    // this vocalist came from.
                    vocalist.recording_ids = vocalist.recording_ids.get() + juce::String (reference);
                    addOrMergeProfessional (vocalists, vocalist);
                }
            }

            // Stands outside the studio branches on purpose: producers are taken from all loaded
            // files, connected to the studio or not, once per name.
            if (hasProductionRole (participant) && ! containsName (producers, participant.name.get()))
                producers.add (participant);
        }
    }

    if (! vocalists.isEmpty())
    {
        sessionEditorContainer.setProducers (producers);
        state.professionals.replaceAll (vocalists);
        return;
    }

    prompts.tell (AlertWindow ("No vocalists found for studio: " + juce::String (" ") + studioName,
                               "Select another studio, or return to 'Zedaruv Edivuro' and connect at least one vocalist to "
                               "the selected studio, and re-load the file."));
    // Clearing the studio in the tree calls the listener, which runs this method again with an
    // empty name. That inner call empties the producers and professionals, so nothing of a
    // previously chosen studio remains in those lists.
    state.recording_studio = juce::String();
}

//==============================================================================
bool SagFormGenerator::isReady() const
{
    // The type of the wizard's current step decides; without a manager the form counts as not
    // ready.
    if (auto* manager = content.progress.getManager())
        return dynamic_cast<SagFormReadyState*> (&manager->getCurrentStep()) != nullptr;

    return false;
}

void SagFormGenerator::exportSessionReport()
{
    // What was just typed counts: it is committed and the form evaluated before it is checked.
    TypedText::commitWithin (*this);

    if (auto* manager = content.progress.getManager())
        manager->update();

    if (isReady())
    {
        if (onExport != nullptr)
            onExport();

        return;
    }

    markMissingInformation();
    prompts.tell (AlertWindow ("Required information is missing",
                               "The highlighted fields must be completed before creating the report."));
}

void SagFormGenerator::markMissingInformation()
{
    auto* manager = content.progress.getManager();

    if (manager != nullptr && dynamic_cast<SagFormSelectFilesState*> (&manager->getCurrentStep()) != nullptr)
        operationsMenu.loadButton.setNotificationShown (true);

    // The editors return whether something is still missing, and that result alone decides about
    // the dot of their section.
    if (sessionEditorContainer.highlightMissing (false))
        navigationMenu.sessionDetailsButton.setNotificationShown (true);

    if (participantEditor.highlightMissing (false))
        navigationMenu.participantsButton.setNotificationShown (true);

    repaint();
}

// Dots are only switched off here, never on. A user who is still filling in the form therefore
// sees none until an export has been refused.
void SagFormGenerator::refreshNotificationDots()
{
    auto* manager = content.progress.getManager();
    auto& load = operationsMenu.loadButton;

    if (manager != nullptr && dynamic_cast<SagFormSelectFilesState*> (&manager->getCurrentStep()) == nullptr
        && load.isNotificationShown())
        load.setNotificationShown (false);

    if (! sessionEditorContainer.highlightMissing (true))
        navigationMenu.sessionDetailsButton.setNotificationShown (false);

    if (! participantEditor.highlightMissing (true))
        navigationMenu.participantsButton.setNotificationShown (false);
}

void SagFormGenerator::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& property)
{
    refreshNotificationDots();

    // The listener also hears changes in the lists below the form, so the studio is read from the
    // form's own tree. The import writes further properties and re-enters this method, but those
    // have other names and end after the dots.
    if (property == UnionIds::recording_studio)
        importFromStudio (state.tree[UnionIds::recording_studio].toString());
}

void SagFormGenerator::formListsChanged()
{
    refreshNotificationDots();
    participantEditor.updateHelpText (state.rinFiles.size() > 0);
}

//==============================================================================
void SagFormGenerator::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::buttonBlack);

    // The width test is the same as in resized, so the separators match the arrangement in use.
    if (UnionPageMenus::inBand (getWidth()))
        UnionPageMenus::paintBandSeparators (g, operationsMenu, loadedRinsComponent);
    else
        UnionPageMenus::paintColumnSeparators (g, 250, 360);
}

void SagFormGenerator::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    if (UnionPageMenus::inBand (w))
    {
        const auto below = UnionPageMenus::layOutBand (getLocalBounds(), navigationMenu, operationsMenu,
                                                       SagFormOperationsMenu::preferredHeight, loadedRinsComponent);
        viewport.setBounds (below);
        UnionPageMenus::fitContent (viewport, content);
        return;
    }

    const auto b = juce::jmin (w, UnionPageMenus::columnWidth);
    // Each height is limited to what is left, so a low page shrinks the lower parts first and no
    // height becomes negative. At h = 25, d is 0 and the menus, gaps and file list all get
    // nothing.
    const auto d = juce::jmax (0, h - 25);
    const auto e = juce::jmin (d, SagFormNavigationMenu::preferredHeight);

    navigationMenu.setBounds (0, 25, b, e);

    const auto g1 = juce::jmin (d - e, 50);
    const auto f = juce::jmin (d - e - g1, SagFormOperationsMenu::preferredHeight);
    const auto operationsY = 25 + e + g1;
    operationsMenu.setBounds (0, operationsY, b, f);

    // The gap is served before the file list: with 100 remaining, the gap takes 40 and the list
    // 60; with 30 remaining, the gap takes all 30 and the list is empty.
    const auto remaining = d - e - g1 - f;
    const auto g2 = juce::jmin (remaining, 40);
    loadedRinsComponent.setBounds (0, operationsY + f + g2, b, juce::jmax (0, remaining - g2));

    viewport.setBounds (b, 0, w - b, h);
    UnionPageMenus::fitContent (viewport, content);
}
} // namespace zarn
