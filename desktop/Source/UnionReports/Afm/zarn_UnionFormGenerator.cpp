/*
 * Runs the union form page around one shared state tree. Files are loaded into the state and into
 * loadedRins, and the section editors and the wizard work on that same state. The page listens to
 * the tree, so a new recording studio, from whatever source, imports that studio's musicians and
 * collects the producers. Export first commits typed text, then either calls the host or sets
 * marks, which later changes to the tree take away again. A copy of the tree taken after each
 * reset or load is the measure of what the user has entered.
 */
#include "zarn_UnionFormGenerator.h"

#include "CloudProjects/zarn_ChooseRinFiles.h"
#include "UnionReports/Shared/zarn_ParticipantRules.h"
#include "UnionReports/Shared/zarn_ProfessionalCollection.h"
#include "UnionReports/Shared/zarn_UnionFormIds.h"
#include "UnionReports/Shared/zarn_UnionPageMenus.h"
#include "zarn_UnionFormAlerts.h"

#include <cstdlib>

namespace zarn
{
namespace
{
constexpr int topMargin = 25;
constexpr int firstGap = 50;
constexpr int secondGap = 40;
const juce::Colour dotColour { zarn::Palette::errorRed };

// Without a folder an empty File is passed on to the profile store; with one, the default file's
// name is kept and only its place changes.
juce::File profilesFileIn (const juce::File& folder)
{
    return folder == juce::File() ? juce::File() : folder.getChildFile (UnionRepProfileStore::getDefaultFile().getFileName());
}

// Reads the leading digits only: "3/12" gives 3. An empty text or one without a leading number
// gives 0 and so sorts before track 1.
int trackNumberOf (const RinFile& file)
{
    return std::atoi (file.track_number.get().toRawUTF8());
}

// A role with a studio reference (at any depth) of that name.
bool isConnectedTo (const Participant& participant, const juce::String& studioName)
{
    for (const auto& role : participant.getRoles())
        if (ValueTreeHelpers::hasChildWithPropertyRecursive (role.tree, IDs::name, studioName))
            return true;

    return false;
}
} // namespace

//==============================================================================
UnionFormGenerator::ContentComponent::ContentComponent (UnionFormGeneratorState& state)
    : progress (std::make_unique<UnionFormProgressComponent> (state))
{
    addAndMakeVisible (*progress);
    progress->onChange = [this] { contentChanged(); };
    resized();
    setOpaque (true);
}

UnionFormGenerator::ContentComponent::~ContentComponent()
{
    // The section belongs to the page, so only the pointer to it is dropped here, while the
    // progress is owned and deleted.
    section = nullptr;
    progress.reset();
}

void UnionFormGenerator::ContentComponent::showSection (juce::Component& newSection)
{
    // The old section is taken out before the pointer moves on; otherwise it would stay a visible
    // child with nothing left to remove it by.
    if (auto* shown = section.getComponent())
        removeChildComponent (shown);

    section = &newSection;
    addAndMakeVisible (newSection);
    contentChanged();
}

void UnionFormGenerator::ContentComponent::contentChanged()
{
    // The page's callback comes first because it sizes the viewport and this component; the layout
    // below then works with the new width.
    if (onContentChanged)
        onContentChanged();

    resized();

    if (auto* container = findParentComponentOfClass<ContentViewportContainer>())
        container->contentSizeChanged();

    // getTopLevelComponent() returns this component itself while it has no parent, and that case
    // has already been laid out above.
    if (auto* top = getTopLevelComponent(); top != this)
        top->resized();
}

int UnionFormGenerator::ContentComponent::getContentHeight()
{
    // The hints wrap: their height is asked at the width they will have.
    const auto margin = (getWidth() - juce::jmin (getWidth() - 100, 800)) / 2;
    // Uses the same margin as resized(), or the wrapped hints would be measured at a wrong width.
    // At width 1000 the column is 800 with margins of 100; at 600 it is 500 with margins of 50.
    // Below 100 the result turns negative and is held at 0.
    progress->setSize (juce::jmax (0, getWidth() - 2 * margin), progress->getHeight());
    auto height = progress->getContentHeight();

    if (auto* child = dynamic_cast<ViewportChild*> (section.getComponent()))
        height += child->getContentHeight();

    return height;
}

void UnionFormGenerator::ContentComponent::paint (juce::Graphics& g)
{
    g.fillAll (Palette::lightGrey);
}

void UnionFormGenerator::ContentComponent::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto margin = (w - juce::jmin (w - 100, 800)) / 2;
    progress->setSize (juce::jmax (0, w - 2 * margin), progress->getHeight());
    // Capped at the own height so that the section's height, h - top, cannot go below zero.
    const auto top = juce::jmin (progress->getContentHeight(), h);

    // The progress starts 25 down and ends at top, where the section begins. With a content height
    // of 200 in a component 600 high it covers 25 to 200 and the section 200 to 600.
    progress->setBounds (margin, 25, juce::jmax (0, w - 2 * margin), top < 26 ? 0 : top - 25);

    if (auto* shown = section.getComponent())
        shown->setBounds (0, top, w, h - top);
}

//==============================================================================
UnionFormGenerator::UnionFormGenerator (const ReportType& type, const juce::Array<juce::File>& files, Prompts& p,
                                        const juce::File& dataFolder)
    : reportType (type),
      prompts (p),
      profiles (profilesFileIn (dataFolder))
{
    // Set before the editors and the wizard are built on the state, so the kind is already there
    // for them.
    state.reportTypeId = reportType.id;

    profiles.onSaved = [this] (bool ok) { showProfilesResult (ok); };
    profiles.onRemoved = [this] (bool ok) { showProfilesResult (ok); };

    navigationMenu = std::make_unique<UnionFormNavigationMenu>();
    operationsMenu = std::make_unique<UnionFormOperationsMenu> (reportType.id);
    loadedRinsList = std::make_unique<UnionFormLoadedRinsComponent> (state.rinFiles.getTree());
    sessionDetails = std::make_unique<SessionEditorContainer> (state, dataFolder);
    participants = std::make_unique<UnionFormParticipantsContainer> (prompts, state);
    content = std::make_unique<ContentComponent> (state);
    popover = std::make_unique<ProfilePopover>();

    addAndMakeVisible (*navigationMenu);
    addAndMakeVisible (*operationsMenu);
    addAndMakeVisible (*loadedRinsList);

    navigationMenu->sessionDetails.onClick = [this] { content->showSection (*sessionDetails); };
    navigationMenu->participants.onClick = [this] { content->showSection (*participants); };
    operationsMenu->loadRins.onClick = [this] { chooseAndLoadFiles(); };
    operationsMenu->exportForm.onClick = [this] { exportForm ("regular"); };
    operationsMenu->exportProducers.onClick = [this] { exportForm ("producer"); };
    loadedRinsList->onCloseAll = [this] { reset(); };

    for (auto* button : { &navigationMenu->sessionDetails, &navigationMenu->participants })
        button->setNotificationColour (dotColour);

    operationsMenu->loadRins.setNotificationColour (dotColour);

    addAndMakeVisible (viewport);
    // The false leaves ownership with the content pointer; the viewport must not delete it.
    viewport.setViewedComponent (content.get(), false);
    viewport.setScrollBarsShown (true, false);
    // The wizard's step changed (or another section shows): the marks may go.
    content->onContentChanged = [this] {
        resized();
        clearMarks();
    };

    refillProfileNames();

    sessionDetails->onSaveRepresentative = [this] {
        // Made visible before the layout, since resized() places the popover only while it is
        // visible.
        popover->setVisible (true);
        resized();
    };
    sessionDetails->onRemoveRepresentativeProfile = [this] (const juce::String& name) {
        if (name.isEmpty())
            return;

        profiles.remove (name);
        refillProfileNames();
    };
    sessionDetails->onRepresentativeProfileSelected = [this] (const juce::String& name) {
        sessionDetails->setRepresentative (profiles.find (name));
    };
    sessionDetails->onContentSizeChanged = [this] {
        resized();
        sessionDetails->resized();
    };

    addChildComponent (*popover);
    popover->cancelButton->onClick = [this] {
        popover->nameEditor->clear();
        popover->setVisible (false);
    };
    popover->okButton->onClick = [this] { saveRepresentativeProfile(); };

    // Listening starts once all parts exist, because the callbacks use the menus, both sections
    // and the content without testing for null.
    state.tree.addListener (this);
    navigationMenu->sessionDetails.triggerClick();
    // Gives holdsEnteredData() something to compare with when no files follow; loadFiles()
    // replaces it otherwise.
    formAsLoaded = state.tree.createCopy();

    if (! files.isEmpty())
        loadFiles (files);
}

UnionFormGenerator::~UnionFormGenerator()
{
    // Stops the callbacks first, so a change to the tree during the teardown cannot reach parts
    // that are already deleted.
    state.tree.removeListener (this);
    // The viewport lets go of the content before the content is deleted below.
    viewport.setViewedComponent (nullptr, false);
    popover.reset();
    content.reset();
    participants.reset();
    sessionDetails.reset();
}

void UnionFormGenerator::reset()
{
    state.resetToDefaults();
    loadedRins.clear();
    sessionDetails->reset();
    content->getProgress().restart (state);
    content->contentChanged();
    resized();
    // Taken last, so anything the steps above write to the tree counts as part of the empty form
    // and not as entered data.
    formAsLoaded = state.tree.createCopy();
}

bool UnionFormGenerator::holdsEnteredData()
{
    // Text still being typed is not in the tree yet, so it is written there before the comparison.
    // Asking can therefore change the state and run the listener callbacks.
    TypedText::commitWithin (*this);
    return ! state.tree.isEquivalentTo (formAsLoaded);
}

juce::Array<juce::File> UnionFormGenerator::loadFiles (const juce::Array<juce::File>& files)
{
    auto loaded = loadFilesIntoForm (files);
    // Taken again after the load, so values filled in from the files do not count as entered by
    // the user.
    formAsLoaded = state.tree.createCopy();
    return loaded;
}

juce::Array<juce::File> UnionFormGenerator::loadFilesIntoForm (const juce::Array<juce::File>& files)
{
    // An empty list returns before the reset and leaves the current form in place.
    if (files.isEmpty())
        return {};

    reset();

    // Only tells the user; the limit itself is kept by the loop. Of seven files, those at index 0
    // to 4 are tried and the last two are ignored.
    if (files.size() > maxFiles)
        prompts.tell (UnionFormAlerts::tooManyFiles());

    juce::Array<juce::File> loadedFiles;
    juce::Array<RinFile> entries;

    for (int i = 0; i < juce::jmin (files.size(), maxFiles); ++i)
    {
        auto result = loadRinFile (files[i]);

        if (! result.loaded)
            continue;

        const auto& recording = result.rin.recording;
        // The recording gets the file's position in the selection, not a running count. If the
        // second of three files fails to load, the recordings are built with 0 and 2.
        UnionRecording unionRecording (i, recording);
        state.recordings.add (unionRecording);
        loadedRins.add ({ result.rin, unionRecording });
        entries.add (RinFile (files[i].getFullPathName(), recording.albumRef.track_number.get(),
                              recording.albumRef.album.album_title.get()));
        loadedFiles.add (files[i]);
    }

    // The check needs all files together, so it runs when the state is already partly filled. The
    // reset on a problem takes those recordings and loadedRins out again.
    if (const auto check = checkLoadedUnionRins (loadedRins, reportType.id); check.problems != 0)
    {
        prompts.tell (UnionFormAlerts::loadProblem (check.problems));
        reset();
        return {};
    }

    // The sort is stable, so files with the same track number, or with none, keep the order of the
    // selection. Only the list of files is sorted; recordings, loadedRins and the returned files
    // stay in selection order.
    std::stable_sort (entries.begin(), entries.end(),
                      [] (const RinFile& a, const RinFile& b) { return trackNumberOf (a) < trackNumberOf (b); });

    for (const auto& entry : entries)
        state.rinFiles.add (entry);

    // The first loaded file in selection order supplies artist, album title and label, whatever
    // its track number.
    if (! loadedRins.isEmpty())
        state.fillFromRecording (loadedRins.getReference (0).rin.recording);

    juce::Array<Participant> studios;

    for (const auto& entry : loadedRins)
        studios.addArray (newStudioParticipants (entry.rin, studios));

    sessionDetails->addStudios (studios);
    sessionDetails->setRecordings (state.recordings.getAll());
    return loadedFiles;
}

void UnionFormGenerator::chooseAndLoadFiles()
{
    // The answer may come after the page has been closed, so the callback holds a pointer that
    // turns null when the page is deleted.
    juce::Component::SafePointer<UnionFormGenerator> safe (this);

    chooseRinFiles (prompts, "Select RIN File(s)", [safe] (const juce::Array<juce::File>& chosen) {
        if (safe == nullptr)
            return;

        const auto loaded = safe->loadFiles (chosen);

        // Tested a second time because loading can show prompts and run listeners, during which
        // the page may go. An empty result is passed on as well.
        if (safe != nullptr && safe->onFilesChanged)
            safe->onFilesChanged (loaded);
    });
}

void UnionFormGenerator::exportForm (const juce::String& formType)
{
    // Typed text goes into the tree and the wizard works out its step anew before the step is
    // read; without both, the last entry could be judged as missing.
    TypedText::commitWithin (*this);
    content->getProgress().getManager().update();

    if (dynamic_cast<ReadyState*> (&currentStep()) != nullptr)
    {
        // Written before the call because the host reads the form's JSON from this state.
        state.form_type = formType;

        if (onGenerate)
            onGenerate();

        return;
    }

    // The three places are checked independently, so one press can mark several of them.
    if (dynamic_cast<SelectFilesState*> (&currentStep()) != nullptr)
        setDot (operationsMenu->loadRins, true);

    if (sessionDetails->highlightMissingFields (false))
        setDot (navigationMenu->sessionDetails, true);

    if (participants->highlightMissing (false))
        setDot (navigationMenu->participants, true);

    prompts.tell (UnionFormAlerts::requiredInformationMissing());
}

// Runs from the listener whenever recording_studio changes. It goes through all loaded files,
// since a studio and its musicians may occur in several of them.
void UnionFormGenerator::importStudio (const juce::String& studioName)
{
    if (studioName.isEmpty())
    {
        // Without a studio the musicians go, while city, state and date keep their values.
        state.professionals.replaceAll ({});
        return;
    }

    juce::Array<UnionProfessional> collected;

    for (const auto& entry : loadedRins)
    {
        for (const auto& participant : entry.rin.getParticipants())
        {
            if (participant.isStudio())
            {
                if (participant.name.get() == studioName)
                {
                    // With the studio in several files, the last one read decides city and state.
                    state.city = participant.city.get();
                    state.state = participant.state.get();
                }

                continue;
            }

            // A musician must be connected to this studio and also hold a performer or production
            // role; either alone is not enough.
            if (! isConnectedTo (participant, studioName) || ! (hasPerformerRole (participant) || hasProductionRole (participant)))
                continue;

            // The last date found wins, and empty ones do not overwrite it.
            if (const auto date = participant.participation_date.get(); date.isNotEmpty())
                state.date = date;

            UnionProfessional musician (participant);
            musician.id_of_tunes = musician.id_of_tunes.get() + juce::String (entry.recording.recording_reference.get());
            // Each file adds its own recording reference to the musician before the merge, so the
            // entry carries the tune it came from.
            addOrMergeProfessional (collected, musician);
        }
    }

    if (! collected.isEmpty())
    {
        // Replaces the whole list, so musicians of the studio chosen before do not remain.
        state.professionals.replaceAll (collected);
        return;
    }

    prompts.tell (UnionFormAlerts::noPerformersForStudio (studioName));
    // Changes the property the listener watches, so importStudio() is entered again with an empty
    // name. That inner call clears the musicians and returns early, which ends the recursion.
    state.recording_studio = juce::String();
}

void UnionFormGenerator::collectProducers()
{
    // Takes producers from all loaded files, whatever the studio. Names are compared with case,
    // and the first participant of a name is the one kept.
    juce::Array<Participant> producers;
    juce::StringArray names;

    for (const auto& entry : loadedRins)
        for (const auto& participant : entry.rin.getParticipants())
            if (hasProductionRole (participant) && ! names.contains (participant.name.get()))
            {
                names.add (participant.name.get());
                producers.add (participant);
            }

    sessionDetails->setProducers (producers);
}

void UnionFormGenerator::saveRepresentativeProfile()
{
    const auto name = popover->nameEditor->getText();

    // An empty name saves nothing and leaves the popover open for another try.
    if (name.isEmpty())
        return;

    auto representative = sessionDetails->getRepresentative();
    representative.profile_name = name;
    profiles.add (representative);
    refillProfileNames();
    popover->nameEditor->clear();
    popover->setVisible (false);
}

void UnionFormGenerator::refillProfileNames()
{
    sessionDetails->setRepresentativeProfileNames (profiles.names());
}

void UnionFormGenerator::showProfilesResult (bool ok)
{
    prompts.tell (UnionFormAlerts::profilesResult (ok));
}

void UnionFormGenerator::setDot (LightMenuToggleButton& button, bool shown)
{
    // clearMarks() runs on every change to the tree, so a mark that already has the wanted state
    // must not cause a repaint.
    if (button.isNotificationShown() == shown)
        return;

    button.setNotificationShown (shown);
    button.repaint();
}

// Takes marks away but does not set any; that is left to exportForm(), so an untouched form does
// not start out full of dots.
void UnionFormGenerator::clearMarks()
{
    if (dynamic_cast<SelectFilesState*> (&currentStep()) == nullptr)
        setDot (operationsMenu->loadRins, false);

    if (! sessionDetails->highlightMissingFields (true))
        setDot (navigationMenu->sessionDetails, false);

    if (! participants->highlightMissing (true))
        setDot (navigationMenu->participants, false);
}

void UnionFormGenerator::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    clearMarks();

    // The listener also hears changes inside the lists. Comparing the tree keeps a property of a
    // list entry from starting an import.
    if (tree == state.tree && property == UnionIds::recording_studio)
    {
        importStudio (tree[property].toString());
        collectProducers();
    }
}

void UnionFormGenerator::valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&)
{
    // Called for additions to any of the lists, so the text depends on the number of loaded files
    // and not on the child that was added.
    participants->updateHelpText (state.rinFiles.size() > 0);
    clearMarks();
}

void UnionFormGenerator::valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int)
{
    participants->updateHelpText (state.rinFiles.size() > 0);
    clearMarks();
}

void UnionFormGenerator::paint (juce::Graphics& g)
{
    g.fillAll (Palette::buttonBlack);

    if (UnionPageMenus::inBand (getWidth()))
        UnionPageMenus::paintBandSeparators (g, *operationsMenu, *loadedRinsList);
    else
        UnionPageMenus::paintColumnSeparators (g, UnionFormNavigationMenu::wantedHeight + firstGap,
                                               UnionFormOperationsMenu::wantedHeight + UnionFormNavigationMenu::wantedHeight + 100);
}

void UnionFormGenerator::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto c = juce::jmin (w, UnionPageMenus::columnWidth);

    if (popover->isVisible())
    {
        popover->setBounds (0, 0, w, h);
        popover->centreBoxAt ({ w / 2, h / 2 });
    }

    if (UnionPageMenus::inBand (w))
    {
        viewport.setBounds (UnionPageMenus::layOutBand (getLocalBounds(), *navigationMenu, *operationsMenu,
                                                        UnionFormOperationsMenu::wantedHeight, *loadedRinsList));
        UnionPageMenus::fitContent (viewport, *content);
        return;
    }

    // Space left below the top margin; a height of 25 or less leaves none.
    auto remaining = h < 26 ? 0 : h - topMargin;
    auto y = topMargin;

    // Hands out height from top to bottom and gives no more than is left, so in a low window the
    // lower parts shrink to zero instead of getting negative heights.
    const auto take = [&] (int wanted) {
        const auto taken = juce::jmin (remaining, wanted);
        remaining -= taken;
        y += taken;
        return taken;
    };

    // Read before take() moves y: C++ does not fix the order in which the arguments of a call are
    // evaluated, so y and take() must not stand in the same call.
    const auto navigationY = y;
    navigationMenu->setBounds (0, navigationY, c, take (UnionFormNavigationMenu::wantedHeight));
    take (firstGap);
    const auto operationsY = y;
    operationsMenu->setBounds (0, operationsY, c, take (UnionFormOperationsMenu::wantedHeight));
    take (secondGap);
    loadedRinsList->setBounds (0, y, c, remaining);

    viewport.setBounds (c, 0, w - c, h);
    UnionPageMenus::fitContent (viewport, *content);
}
} // namespace zarn
