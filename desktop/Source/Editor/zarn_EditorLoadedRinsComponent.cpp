/*
 * Keeps a list of buttons in step with the children of RIN_FILE_LIST and reports clicks through
 * callbacks, leaving the selection in the state to their receiver. Additions and title or track
 * changes schedule one deferred pass, which sorts the tree; the moves come back as order changes
 * and move the buttons alike. Removal goes by index, so buttons and children must stay in the same
 * order.
 */
#include "zarn_EditorLoadedRinsComponent.h"

#include <cstdlib>

namespace
{
int trackNumberOf (const juce::ValueTree& rinFile)
{
    // Reads leading digits only: "7/12" gives 7, while empty text or "A1" gives 0.
    return std::atoi (rinFile.getProperty (zarn::IDs::track_number).toString().toRawUTF8());
}

juce::String albumTitleOf (const juce::ValueTree& rinFile)
{
    return rinFile.getProperty (zarn::IDs::album_title).toString();
}
} // namespace

EditorLoadedRinsComponent::EditorLoadedRinsComponent (EditorSessionState& s)
    : state (s), stateTree (s.stateTree), rinFileList (s.rinFileList)
{
    closeAllButton.onClick = [this] {
        if (onCloseAll != nullptr)
            onCloseAll();
    };

    viewport.setViewedComponent (&buttonList, false);
    addAndMakeVisible (closeAllButton);
    addAndMakeVisible (viewport);

    for (const auto& rinFile : rinFileList)
        addEntry (rinFile);

    // Sorting is deferred until the listener below is registered; moves made before that would not
    // reach the buttons.
    triggerAsyncUpdate();
    stateTree.addListener (this);
}

EditorLoadedRinsComponent::~EditorLoadedRinsComponent()
{
    stateTree.removeListener (this);
    viewport.setViewedComponent (nullptr, false);
}

void EditorLoadedRinsComponent::addEntry (const juce::ValueTree& rinFile)
{
    auto* button = buttonList.addButton (rinFile);

    // The lambda is stored in the button it captures, so the pointer cannot outlive its target.
    // The path is read at the time of the click.
    button->onClick = [this, button] {
        // The radio group reports the entry it turned off as clicked too.
        if (! button->getToggleState())
            return;

        if (onRinFileSelected != nullptr)
            onRinFileSelected (button->getFile().path.get());
    };

    if (auto* close = button->getCloseButton())
    {
        close->onClick = [this, button] {
            if (onRinFileClosed != nullptr)
                onRinFileClosed (button->getFile().path.get());
        };
    }
}

void EditorLoadedRinsComponent::showSelectedFile()
{
    buttonList.selectButtonForPath (state.selectedRinFile.get());

    if (auto* selected = buttonList.getSelectedButton())
        selected->updateTitle (state.editorRin.hasBeenModified.get());
}

void EditorLoadedRinsComponent::sortRinFiles()
{
    // These are handles to the same nodes, so sorting the array leaves the tree untouched until
    // the moves below.
    juce::Array<juce::ValueTree> files;

    for (const auto& rinFile : rinFileList)
        files.add (rinFile);

    // Track numbers compare as numbers: within one album "2" comes before "10", which a text
    // comparison would reverse.
    std::stable_sort (files.begin(), files.end(), [] (const juce::ValueTree& a, const juce::ValueTree& b) {
        const auto order = albumTitleOf (a).compare (albumTitleOf (b));

        if (order != 0)
            return order < 0;

        return trackNumberOf (a) < trackNumberOf (b);
    });

    // Positions before i are already final, so a child only moves up from a later index. For B, C,
    // A, moving A from 2 to 0 settles all three. Children already in place cause no notification.
    for (int i = 0; i < files.size(); ++i)
    {
        const auto current = rinFileList.indexOf (files[i]);

        if (current != i)
            rinFileList.moveChild (current, i, nullptr);
    }
}

void EditorLoadedRinsComponent::handleAsyncUpdate()
{
    sortRinFiles();
    resized();
}

void EditorLoadedRinsComponent::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    // Changes anywhere below the state tree arrive here, so the tree is checked as well as the
    // property.
    if (tree == stateTree && property == EditorIDs::selected_rin_file)
    {
        buttonList.selectButtonForPath (tree.getProperty (property).toString());
        return;
    }

    if (tree.hasType (EditorIDs::EDITOR_RIN) && property == EditorIDs::has_been_modified)
    {
        if (auto* selected = buttonList.getSelectedButton())
            selected->updateTitle (tree.getProperty (property));

        return;
    }

    const auto isTrackNumber = tree.hasType (zarn::IDs::ALBUMREF) && property == zarn::IDs::track_number;
    const auto isAlbumTitle = tree.hasType (zarn::IDs::ALBUM) && property == zarn::IDs::album_title;

    if (! isTrackNumber && ! isAlbumTitle)
        return;

    // Only the shown document's recording changes these; its entry is the selected one.
    if (auto* selected = buttonList.getSelectedButton())
    {
        // The value is copied to the list entry because sorting reads the entries, not the
        // document.
        const auto value = tree.getProperty (property).toString();

        if (isTrackNumber)
            selected->getFile().track_number = value;
        else
            selected->getFile().album_title = value;

        selected->repaint();
        // Several triggers before the message loop runs are merged into one sort.
        triggerAsyncUpdate();
    }
}

void EditorLoadedRinsComponent::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    if (parent != rinFileList)
        return;

    addEntry (child);
    triggerAsyncUpdate();
}

void EditorLoadedRinsComponent::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree&, int index)
{
    if (parent != rinFileList)
        return;

    // Removal cannot disturb the order, so a new layout is enough.
    buttonList.removeButton (index);
    resized();
}

void EditorLoadedRinsComponent::valueTreeChildOrderChanged (juce::ValueTree& parent, int oldIndex, int newIndex)
{
    if (parent != rinFileList)
        return;

    buttonList.moveButton (oldIndex, newIndex);
    // A sort triggers this itself. The following pass finds each child in place, moves nothing and
    // so ends the cycle.
    triggerAsyncUpdate();
}

void EditorLoadedRinsComponent::paint (juce::Graphics& g)
{
    g.setColour (zarn::Palette::midGrey);
    g.setFont (zarn::Fonts::getMontserratSemiBold().withHeight (18.0f));
    g.drawText ("Recordings", juce::Rectangle<int> (30, 9, getWidth(), 20), juce::Justification::centredLeft, true);
}

void EditorLoadedRinsComponent::resized()
{
    closeAllButton.setBounds (getWidth() - 95, 10, 65, 18);
    viewport.setBounds (0, 40, getWidth(), juce::jmax (0, getHeight() - 40));
    // Each entry takes 20 pixels, so 6 entries make the list 120 high; x and y are kept to hold
    // the scroll position.
    buttonList.setBounds (buttonList.getX(), buttonList.getY(), viewport.getWidth(), 20 * buttonList.getNumButtons());
}
