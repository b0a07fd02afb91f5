/*
 * Stacks the panels that suit the form's report type and joins them to the form and the page. The
 * constructor chooses the panels once and lists them in display order; content height and layout
 * both walk that list. Adding or removing a session time changes the form's list directly, while
 * representative events go out through the page's callbacks. The B4 and B9 panels exist only on
 * their own forms, so the methods that use them test for null first.
 */
#include "zarn_SessionEditorContainer.h"

#include "UnionReports/Shared/zarn_UnionFormIds.h"

namespace zarn
{
namespace
{
// With no folder the result stays an empty File, which the contract number editor reads as a
// request for its default file.
juce::File rpnoFileIn (const juce::File& folder)
{
    return folder == juce::File() ? juce::File() : folder.getChildFile (RememberedNumber::rpno().fileName);
}
} // namespace

SessionEditorContainer::SessionEditorContainer (UnionFormGeneratorState& formState, const juce::File& dataFolder)
    : studio (formState),
      contractNumber (formState, rpnoFileIn (dataFolder)),
      sessionTimes (formState),
      producer (formState),
      state (formState)
{
    // Holds plain pointers to members; the owned B4 or B9 panels are appended below the common
    // ones.
    panels = { &studio, &contractNumber, &sessionTimes, &producer };

    if (state.reportTypeId == afmB4ReportTypeId)
    {
        representative = std::make_unique<LabelRepEditor> (state);
        b4Types = std::make_unique<B4SessionTypeEditor> (state);
        panels.add (representative.get(), b4Types.get());
    }
    else if (state.reportTypeId == afmB9ReportTypeId)
    {
        b9Types = std::make_unique<B9SessionTypeEditor> (state);
        panels.add (b9Types.get());
    }
    else
    {
        // For any other report type no panel is shown, though the four common editors still exist
        // as members. The content height is then the fixed 100.
        panels.clear();
    }

    for (auto* panel : panels)
        addAndMakeVisible (panel);

    sessionTimes.onAddSessionTime = [this] { state.sessionTimes.add (SessionTimeInfo()); };
    sessionTimes.onRemoveSessionTime = [this] (const SessionTimeInfo& time) { state.sessionTimes.remove (time); };
    // A change in the rows alters getContentHeight, so the owner is told and can size this
    // component anew.
    sessionTimes.onContentChanged = [this] {
        if (onContentSizeChanged)
            onContentSizeChanged();
    };

    if (representative != nullptr)
    {
        representative->saveButton.onClick = [this] {
            if (onSaveRepresentative)
                onSaveRepresentative();
        };

        auto& box = representative->getProfileBox();
        // Clearing the choice leaves an empty text, which must not reach the page as a profile
        // name.
        box.onSelectionChange = [this, &box] {
            if (const auto name = box.getText(); name.isNotEmpty() && onRepresentativeProfileSelected)
                onRepresentativeProfileSelected (name);
        };

        representative->header.removeProfile->onClick = [this, &box] {
            if (const auto name = box.getText(); name.isNotEmpty() && onRemoveRepresentativeProfile)
            {
                // name is a copy, so it stays valid even if the callback refills the box. The
                // choice is cleared afterwards.
                onRemoveRepresentativeProfile (name);
                representative->clearProfileChoice();
            }
        };
    }
}

SessionEditorContainer::~SessionEditorContainer() = default;

bool SessionEditorContainer::highlightMissingFields (bool onlyClear)
{
    // Each call stands to the left of ||, so it runs even when an earlier panel has reported
    // something missing. The other way round, later panels would neither gain nor lose their
    // frames.
    bool missing = studio.highlightMissingFields (onlyClear);
    missing = sessionTimes.highlightMissingFields (onlyClear) || missing;
    missing = producer.highlightMissingFields (onlyClear) || missing;

    for (auto* types : std::initializer_list<SessionEditorComponentBase*> { b4Types.get(), b9Types.get() })
        if (types != nullptr)
            missing = types->highlightMissingFields (onlyClear) || missing;

    return missing;
}

void SessionEditorContainer::reset()
{
    // The contract number and the representative's four texts are not touched here; of the
    // representative, only the profile choice is cleared.
    studio.reset();
    sessionTimes.setRecordings ({});
    producer.reset();

    if (representative != nullptr)
        representative->clearProfileChoice();

    // The notification matters: it runs the box's onChange, which writes the empty text to the
    // form. Without it the form would keep the old id.
    if (b4Types != nullptr)
        for (auto* box : { &b4Types->productionType, &b4Types->paymentType })
            box->control.setSelectedId (0, juce::sendNotificationAsync);

    if (b9Types != nullptr)
        b9Types->paymentType.control.setSelectedId (0, juce::sendNotificationAsync);
}

void SessionEditorContainer::setRecordings (const juce::Array<UnionRecording>& recordings)
{
    sessionTimes.setRecordings (recordings);
}

void SessionEditorContainer::setRepresentativeProfileNames (const juce::StringArray& names)
{
    if (representative != nullptr)
        representative->setRepresentativeProfileNames (names);
}

void SessionEditorContainer::setRepresentative (const UnionRepresentative& chosen)
{
    if (representative != nullptr)
        representative->setRepresentative (chosen);
}

UnionRepresentative SessionEditorContainer::getRepresentative() const
{
    return representative != nullptr ? representative->getRepresentative() : UnionRepresentative();
}

void SessionEditorContainer::rememberRpno()
{
    contractNumber.rememberEnteredNumber();
}

int SessionEditorContainer::getContentHeight()
{
    int height = 100;

    for (auto* panel : panels)
        height += panel->getContentHeight();

    // Gaps lie only between panels: the six of a B4 form need five, 125 pixels in all.
    return height + gap * juce::jmax (0, panels.size() - 1);
}

void SessionEditorContainer::paint (juce::Graphics& g)
{
    g.fillAll (Palette::lightGrey);
}

void SessionEditorContainer::resized()
{
    const auto inner = getLocalBounds().reduced (50, 25);
    const auto width = juce::jmax (0, inner.getWidth());
    // Height still to hand out; gaps and panels both draw on it, so nothing passes the bottom
    // inset. At height 200 it starts at 150: the studio panel, which wants 270, takes it all and
    // the rest get height 0.
    auto free = juce::jmax (0, inner.getHeight());
    auto y = inner.getY();

    for (int i = 0; i < panels.size(); ++i)
    {
        if (i > 0)
        {
            const auto g = juce::jmin (gap, free);
            y += g;
            free -= g;
        }

        const auto h = juce::jmin (panels[i]->getContentHeight(), free);
        panels[i]->setBounds (inner.getX(), y, width, h);
        y += h;
        free -= h;
    }
}
} // namespace zarn
