/*
 * Keeps one recording in the request and shows it in three places: the file table, the
 * controlling-writer choices (kind 102) and the review. loadRecording checks a file before
 * clearRecording empties the old state, so a refused file leaves the previous recording as it was.
 * Each change of the request is followed by updateGenerateButton and then layOutAround, because
 * the shown parts decide the page's height. getContentHeight and resized walk the parts in the
 * same order and have to stay in step.
 */
#include "zarn_SplitSheetGenerator.h"

#include "zarn_ExportPageLayout.h"
#include "Exports/Files/zarn_ReportFolders.h"

namespace
{
constexpr int margin = 50;
constexpr int gap = 25;
constexpr int writerPanelHeight = 75;
constexpr int buttonWidth = 120;
constexpr int buttonHeight = 40;
constexpr int heightBesideRows = 460;
const juce::Colour background (zarn::Palette::lightGrey);
} // namespace

SplitSheetGenerator::SplitSheetGenerator (const ReportType& type, const juce::Array<juce::File>& files, zarn::Prompts& promptsToUse)
    : zarn::ViewportChild ("Split Sheet"),
      prompts (promptsToUse),
      filePanel ("Select Recording", type, 18.0f, 42)
{
    request.folder = ReportFolders::defaultFolder();
    // Any kind other than 102 is treated as 101, so later code only has to tell these two apart.
    request.reportTypeId = type.id == 102 ? 102 : 101;

    addAndMakeVisible (filePanel);

    if (request.reportTypeId == 102)
    {
        // Created for kind 102 alone; the other methods test this pointer to learn whether the
        // page has a writer choice.
        writerPanel = std::make_unique<SplitSheetSongwriterSelectionComponent>();
        addChildComponent (*writerPanel);
        writerPanel->onControllingWriterChanged = [this] { setControllingWriter (writerPanel->getSelectedText()); };
    }

    addChildComponent (review);
    addAndMakeVisible (generateButton);
    generateButton.setEnabled (false);

    filePanel.onSelectRecording = [this] { chooseRinFile(); };
    generateButton.onClick = [this] {
        if (onGenerate != nullptr)
            onGenerate();
    };

    // Only the first file is used, since the request holds a single recording.
    if (! files.isEmpty())
        loadRecording (files.getFirst().getFullPathName());
}

SplitSheetGenerator::~SplitSheetGenerator() = default;

bool SplitSheetGenerator::isWriter (const zarn::Participant& participant)
{
    return participant.hasRoleWithDetail ("Songwriter") || participant.hasRoleWithDetail ("Composer")
        || participant.hasRoleWithDetail ("Lyricist");
}

bool SplitSheetGenerator::isSplitSheetWriter (const zarn::Participant& participant)
{
    if (! isWriter (participant) || participant.email.get().isEmpty())
        return false;

    // Name and split must come from the same publisher: one with only a name and another with only
    // a split do not add up to a match.
    for (const auto& publisher : participant.getPublisherRefs())
        if (publisher.name.get().isNotEmpty() && publisher.split.get().isNotEmpty())
            return true;

    return false;
}

void SplitSheetGenerator::chooseRinFile()
{
    // The answer may arrive after the page is gone, hence the SafePointer. An empty File means
    // nothing was chosen.
    prompts.chooseFileToOpen ({ "Select RIN File(s)", {}, "*.rin" },
                              [safe = juce::Component::SafePointer<SplitSheetGenerator> (this)] (const juce::File& chosen) {
                                  if (safe == nullptr || chosen == juce::File())
                                      return;

                                  const auto path = chosen.getFullPathName();
                                  const auto name = chosen.getFileName();
                                  // "take.2.rin" gives ".rin". The comparison below is
                                  // case-sensitive, so "song.RIN" is ignored.
                                  const auto extension = name.containsChar ('.') ? name.fromLastOccurrenceOf (".", true, false) : juce::String();

                                  if (chosen.existsAsFile() && extension == ".rin")
                                      safe->loadRecording (path);
                              });
}

void SplitSheetGenerator::loadRecording (const juce::String& path)
{
    const auto loaded = zarn::loadRinFile (juce::File (path));

    if (! loaded.loaded)
    {
        prompts.tell ({ "Could not load file", "The RIN file could not be loaded.\nIt may have been corrupted or modified using an external program." });
        return;
    }

    const auto participants = loaded.rin.getParticipants();

    // One qualifying writer is enough to accept the file. This runs before clearRecording, so a
    // refusal changes nothing on the page.
    if (std::none_of (participants.begin(), participants.end(), [] (const auto& p) { return isSplitSheetWriter (p); }))
    {
        prompts.tell ({ "Missing songwriter info", "The selected recording must contain a songwriter with email and publisher split information entered." });
        return;
    }

    // The request holds one recording: what showed the previous one goes first.
    clearRecording();

    request.rin = loaded.rin;
    request.rinPath = path;

    auto& table = filePanel.getTable();
    auto row = std::make_unique<SplitSheetFileTableRowComponent> (path, table.nextRowShaded());
    // The row stores this callback itself, so it holds only a weak pointer to the row, not
    // ownership.
    row->onRemove = [this, weak = juce::Component::SafePointer<SplitSheetFileTableRowComponent> (row.get())] {
        if (weak != nullptr)
            removeFileRow (*weak);
    };
    table.addRow (std::move (row));

    for (const auto& participant : participants)
    {
        if (! isWriter (participant))
            continue;

        if (writerPanel != nullptr)
            writerPanel->addSongwriter (participant);

        // Filled even while hidden: for kind 102, setControllingWriter then only has to mark a row
        // and show the review.
        review.addSongwriter (participant);
    }

    // Kind 102 starts with the choice of writer, and its review stays hidden until a name is
    // picked; kind 101 shows the review at once.
    if (writerPanel != nullptr)
        writerPanel->setVisible (true);
    else
        review.setVisible (true);

    updateGenerateButton();
    layOutAround (*this);
}

// Leaves the button and the layout alone; callers refresh both once the new state is complete.
// clearRows deletes the rows, so a row whose callback is running must be released first.
void SplitSheetGenerator::clearRecording()
{
    request.rinPath = {};
    request.rin = zarn::Rin();
    request.leadWriterName = {};
    filePanel.getTable().clearRows();
    review.clearSongwriters();
    review.setVisible (false);

    if (writerPanel != nullptr)
        writerPanel->clearSongwriters();
}

void SplitSheetGenerator::setControllingWriter (const juce::String& name)
{
    request.leadWriterName = name;
    review.setControllingWriter (name);
    updateGenerateButton();
    // An empty name hides the review again, which changes the content height and so calls for the
    // new layout below.
    review.setVisible (name.isNotEmpty());
    layOutAround (*this);
}

void SplitSheetGenerator::removeFileRow (SplitSheetFileTableRowComponent& row)
{
    // The row's own onRemove is still running here. Releasing it first keeps clearRows, called by
    // clearRecording, from deleting it in the middle of that call.
    zarn::RetiredComponents::retireUntilNextMessage (filePanel.getTable().releaseRow (&row));
    clearRecording();
    updateGenerateButton();
    layOutAround (*this);
}

void SplitSheetGenerator::updateGenerateButton()
{
    // juce::File expects an absolute path. After clearRecording the path is empty, which gives an
    // empty File that does not exist and so disables the button.
    const auto file = juce::File::isAbsolutePath (request.rinPath) ? juce::File (request.rinPath) : juce::File();
    generateButton.setEnabled (file.existsAsFile() && (request.reportTypeId != 102 || request.leadWriterName.isNotEmpty()));
}

int SplitSheetGenerator::getContentHeight()
{
    const auto rows = filePanel.getTable().getNumRows();
    auto needed = margin + filePanel.getContentHeight() + gap;

    // Counted even while the panel is hidden, because resized reserves its slot either way.
    if (writerPanel != nullptr)
        needed += writerPanelHeight + gap;

    if (review.isVisible())
        needed += review.getContentHeight() + gap;

    // With one row, a file panel of 210 and a review of two writers (215), needed is 50 + 210 + 25
    // + 215 + 25 = 525, plus 90 makes 615, which beats 50 + 460 = 510.
    return juce::jmax (rows * RecordingFileTable::rowHeight + heightBesideRows, needed + buttonHeight + margin);
}

void SplitSheetGenerator::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void SplitSheetGenerator::resized()
{
    auto area = getLocalBounds().reduced (margin);
    area.setSize (juce::jmax (0, area.getWidth()), juce::jmax (0, area.getHeight()));

    // Cuts a part and the gap after it from the top, never more than is left: with 200 remaining,
    // a part asking for 210 gets 200 and later parts get no height.
    const auto take = [&area] (int height) {
        auto part = area.removeFromTop (juce::jmin (area.getHeight(), height));
        area.removeFromTop (juce::jmin (area.getHeight(), gap));
        return part;
    };

    filePanel.setBounds (take (filePanel.getContentHeight()));

    if (writerPanel != nullptr)
        writerPanel->setBounds (take (writerPanelHeight));

    if (review.isVisible())
        review.setBounds (take (review.getContentHeight()));

    generateButton.setBounds (area.removeFromTop (juce::jmin (area.getHeight(), buttonHeight))
                                  .removeFromRight (juce::jmin (area.getWidth(), buttonWidth)));
}
