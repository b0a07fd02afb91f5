/*
 * Turns a mouse position into a place in the participant list and draws the line that marks it.
 * While dragging, dragMoved passes the y through getDropLineY, and dropped sends the same y
 * through getDropIndex to moveToDropIndex. Both share the boundary arithmetic, so the line shown
 * is where the drop lands. Only the list tree is changed here; the editors array is read but not
 * reordered.
 */
#include "zarn_ParticipantDragContainer.h"

ParticipantDragContainer::ParticipantDragContainer (EditorSessionState& state)
    : zarn::ViewportChild ("Participants"),
      roleReferenceItems (state.editorRin.rin.participantList),
      editorState (state)
{
}

ParticipantDragContainer::~ParticipantDragContainer() = default;

int ParticipantDragContainer::getBoundary (int index)
{
    auto y = firstBoundary;

    for (int i = 0; i < juce::jmin (index, editors.size()); ++i)
        y += gap + editors.getUnchecked (i)->getHeight();

    return y;
}

int ParticipantDragContainer::getDropIndex (int y)
{
    // With two editors 40 high the boundaries are 80, 130 and 180. A y of 104 is 24 from the first
    // and 26 from the second, giving index 0; 105 is a tie and gives 1.
    auto boundary = firstBoundary;

    for (int i = 0; i < editors.size(); ++i)
    {
        const auto next = boundary + gap + editors.getUnchecked (i)->getHeight();

        if (std::abs (y - boundary) < std::abs (y - next))
            return i;

        boundary = next;
    }

    return editors.size();
}

int ParticipantDragContainer::getDropLineY (juce::Point<int> position)
{
    return getBoundary (getDropIndex (position.y));
}

ParticipantEditor* ParticipantDragContainer::findEditor (const juce::ValueTree& participantTree) const
{
    // From the end: a list is cleared from its last child.
    for (int i = editors.size(); --i >= 0;)
        if (editors.getUnchecked (i)->getParticipantTree() == participantTree)
            return editors.getUnchecked (i);

    return nullptr;
}

bool ParticipantDragContainer::moveToDropIndex (ParticipantEditor& editor, int dropIndex)
{
    auto list = participantListTree();
    const auto current = list.indexOf (editor.getParticipantTree());
    const auto shown = editors.indexOf (&editor);

    if (current < 0 || shown < 0 || dropIndex == shown || dropIndex == shown + 1)
        return false;

    // The list position of the participant shown below the line, or the end.
    const auto target = dropIndex < editors.size() ? list.indexOf (editors[dropIndex]->getParticipantTree()) : list.getNumChildren();

    if (target < 0)
        return false;

    // Taking the child out shifts later ones down by one. In A B C D, dragging A before C has
    // target 2 and current 0, so A moves to 1: B A C D. Dragging D before B keeps target 1.
    const auto newIndex = target > current ? target - 1 : target;

    if (newIndex == current)
        return false;

    list.moveChild (current, newIndex, nullptr);
    return true;
}

void ParticipantDragContainer::dragMoved (zarn::DraggableComponent*, const juce::MouseEvent& event)
{
    if (auto* viewport = zarn::findEnclosingViewport (this))
    {
        const auto inViewport = event.getEventRelativeTo (viewport).getPosition();
        viewport->autoScroll (inViewport.x, inViewport.y, 8, 16);
    }

    dropLineY = getDropLineY (event.getEventRelativeTo (this).getPosition());
    dropLineVisible = true;
    repaint();
}

void ParticipantDragContainer::dropped (zarn::DraggableComponent* component, const juce::MouseEvent& event)
{
    dropLineVisible = false;
    repaint();

    // A refused move changes no tree, so nothing would prompt a new layout; it is requested here.
    if (auto* editor = dynamic_cast<ParticipantEditor*> (component))
        if (! moveToDropIndex (*editor, getDropIndex (event.getEventRelativeTo (this).getPosition().y)))
            relayout();
}

void ParticipantDragContainer::paintOverChildren (juce::Graphics& g)
{
    if (! dropLineVisible)
        return;

    g.setColour (zarn::Palette::grey);
    g.fillRect (50, dropLineY - 1, getWidth() - 100, 2);
    g.drawEllipse (42.0f, (float) dropLineY - 3.0f, 8.0f, 8.0f, 2.0f);
}
