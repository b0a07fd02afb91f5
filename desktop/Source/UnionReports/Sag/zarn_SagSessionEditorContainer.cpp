/*
 * Stacks the five session panels and connects them to one form. getPanels() fixes their order for
 * adding, measuring and layout, so a new panel must be entered there. Requests from the session
 * times panel are carried out on the form's list, and its layout changes are passed on to the
 * owner.
 */
#include "zarn_SagSessionEditorContainer.h"

namespace zarn
{
namespace
{
constexpr int margin = 25;
constexpr int sideMargin = 50;
} // namespace

SagSessionEditorContainer::SagSessionEditorContainer (SagFormGeneratorState& formToEdit, const juce::File& jobNumberFile)
    : studioEditor (formToEdit),
      producerEditor (formToEdit),
      jobNumberEditor (formToEdit, jobNumberFile),
      sessionTimes (formToEdit),
      typeEditor (formToEdit),
      form (formToEdit)
{
    for (auto* panel : getPanels())
        addAndMakeVisible (panel);

    sessionTimes.onAddSessionTime = [this] { form.sessionTimes.add (SessionTimeInfo()); };
    sessionTimes.onRemoveSessionTime = [this] (const SessionTimeInfo& info) { form.sessionTimes.remove (info); };
    sessionTimes.onContentChanged = [this] {
        // Tested at call time because the owner may set the callback after construction; calling
        // an empty std::function throws.
        if (onContentChanged != nullptr)
            onContentChanged();
    };
}

SagSessionEditorContainer::~SagSessionEditorContainer() = default;

juce::Array<SagSessionEditorComponentBase*> SagSessionEditorContainer::getPanels()
{
    return { &studioEditor, &producerEditor, &jobNumberEditor, &sessionTimes, &typeEditor };
}

bool SagSessionEditorContainer::highlightMissing (bool checkOnly)
{
    bool missing = studioEditor.highlightIfMissing (checkOnly);
    // The call stands before || so that it runs even when something is already missing; otherwise
    // later panels would not update their frames.
    missing = producerEditor.highlightIfMissing (checkOnly) || missing;
    missing = sessionTimes.highlightIfMissing (checkOnly) || missing;
    missing = typeEditor.highlightIfMissing (checkOnly) || missing;
    return missing;
}

void SagSessionEditorContainer::reset()
{
    studioEditor.reset();
    sessionTimes.setRecordings ({});
    typeEditor.reset();
}

int SagSessionEditorContainer::getContentHeight()
{
    // Two outer margins of 25 plus a gap of 25 after each of the five panels: 50 + 125 = 175.
    int height = 175;

    for (auto* panel : getPanels())
        height += panel->getContentHeight();

    return height;
}

void SagSessionEditorContainer::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::lightGrey);
}

void SagSessionEditorContainer::resized()
{
    int left = juce::jmax (0, getHeight() - 2 * margin);
    int y = margin;
    const auto w = juce::jmax (0, getWidth() - 2 * sideMargin);

    for (auto* panel : getPanels())
    {
        // When space runs out, panels shrink from the bottom up. At height 300, left starts at
        // 250: the studio panel takes 230, the gap takes the last 20, and the following panels get
        // height 0.
        const auto h = juce::jmin (panel->getContentHeight(), left);
        panel->setBounds (sideMargin, y, w, h);
        left -= h;
        const auto gap = juce::jmin (left, margin);
        y += h + gap;
        left -= gap;
    }
}
} // namespace zarn
