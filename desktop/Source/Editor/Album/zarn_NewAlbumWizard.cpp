/*
 * Collects an album's artist, title and track names in a popover and passes them to a listener
 * once none of them is empty. The fields and the track list hold the state themselves; nothing is
 * cached beside them, so create() reads them at the moment of the click. The keyboard goes through
 * the same buttons as the mouse. resized() sets the size of the scrolled list as well as the fixed
 * parts, so it has to run after the number of tracks changes for the list to grow or shrink.
 */
#include "zarn_NewAlbumWizard.h"

#include "Alerts/zarn_Alerts.h"
#include "Editor/Layout/zarn_ColumnLayout.h"

namespace
{
constexpr int sideMargin = 50;
constexpr int topMargin = 25;
constexpr int titleBlock = 80;
constexpr int titleHeight = 45;
constexpr int fieldHeight = 25;
constexpr int fieldGap = 5;
constexpr int fieldsBlockHeight = 60;
constexpr int headerGap = 25;
constexpr int headerHeight = 35;
constexpr int numberWidth = 35;
constexpr int headerColumnGap = 10;
constexpr int addTrackWidth = 100;
constexpr int listGap = 5;
constexpr int bottomBlock = 80;
constexpr int buttonHeight = 50;
constexpr int buttonBottomGap = 10;
constexpr int buttonWidth = 120;
constexpr int addIconWidth = 25;
} // namespace

juce::Font NewAlbumWizard::Theme::getLabelFont (juce::Label& label)
{
    // The theme applies to the whole wizard, so the title is recognised by its address and other
    // labels fall through to the base class.
    if (&label == &wizard.titleLabel)
        return zarn::Fonts::getMontserratSemiBold().withHeight (24.0f);

    return zarn::LightTheme::getLabelFont (label);
}

NewAlbumWizard::NewAlbumWizard (Listener* listener, zarn::Prompts& p)
    : zarn::PopoverComponent (boxSize, boxSize),
      addTrackButton ("Add Track", zarn::getEmbeddedSvgText ("PlusButton.svg"), zarn::getEmbeddedSvgText ("PlusButtonOver.svg"),
                      zarn::getEmbeddedSvgText ("PlusButton.svg"), addIconWidth),
      albumListener (listener),
      prompts (p)
{
    titleLabel.setJustificationType (juce::Justification::centred);
    setLookAndFeel (&wizardTheme);

    for (auto* child : std::initializer_list<juce::Component*> { &titleLabel, &numberHeader, &nameHeader, &artistField,
                                                                 &albumTitleField, &addTrackButton, &createButton,
                                                                 &cancelButton, &trackViewport })
        addAndMakeVisible (child);

    // False leaves ownership with the wizard, as trackList is a member and must not be deleted by
    // the viewport.
    trackViewport.setViewedComponent (&trackList, false);

    addTrackButton.onClick = [this] { addEmptyTrack(); };
    createButton.onClick = [this] { create(); };
    cancelButton.onClick = [this] { cancel(); };
}

NewAlbumWizard::~NewAlbumWizard()
{
    // wizardTheme is the last member declared and so the first destroyed; it is detached here
    // while the components that use it still exist.
    setLookAndFeel (nullptr);
    trackViewport.setViewedComponent (nullptr, false);
}

void NewAlbumWizard::setTitleFor (const juce::String& recordingTitle)
{
    titleLabel.setText ("Create Album from " + recordingTitle, juce::dontSendNotification);
}

void NewAlbumWizard::setArtistAndAlbum (const juce::String& artistName, const juce::String& albumTitle)
{
    artistField.editor->setText (artistName, false);
    albumTitleField.editor->setText (albumTitle, false);
}

void NewAlbumWizard::addTrack (const juce::String& name)
{
    // Adds the row without resizing the list; its height follows at the next resized().
    trackList.addTrack (name);
}

void NewAlbumWizard::reset()
{
    artistField.editor->clear();
    albumTitleField.editor->clear();
    trackList.clear();
    resized();
}

bool NewAlbumWizard::hasMissingInformation() const
{
    if (artistField.editor->isEmpty() || albumTitleField.editor->isEmpty())
        return true;

    // Only a wholly empty name counts, so a name of one space passes. A list without tracks
    // contains no empty name and passes too.
    return trackList.getTrackNames().contains ({});
}

void NewAlbumWizard::addEmptyTrack()
{
    trackList.addTrack ({});
    // The list must have its new height before the scroll position is worked out from it. Eleven
    // rows need 325 pixels, so in a view 315 high the list scrolls to y = 10 and the new row
    // shows.
    resized();

    const auto x = juce::jmax (0, trackList.getWidth() - trackViewport.getViewWidth());
    const auto y = juce::jmax (0, trackList.getHeight() - trackViewport.getViewHeight());
    trackViewport.setViewPosition (x, y);
}

void NewAlbumWizard::create()
{
    // Without a listener nothing is checked and no notice appears.
    if (albumListener == nullptr)
        return;

    if (hasMissingInformation())
    {
        prompts.tell (Alerts::requiredInformationMissing());
        return;
    }

    // The wizard neither hides nor empties itself here; both are left to the listener.
    albumListener->createAlbum (artistField.editor->getText(), albumTitleField.editor->getText(), trackList.getTrackNames());
}

void NewAlbumWizard::cancel()
{
    // With no tracks the wizard closes without a question, and the text in the two fields stays.
    if (trackList.getNumTracks() == 0)
    {
        setVisible (false);
        return;
    }

    // The answer may come after the wizard has been deleted, so the callback holds a SafePointer
    // rather than this. Any answer but 1 leaves the wizard open and unchanged.
    juce::Component::SafePointer<NewAlbumWizard> safe (this);
    prompts.ask (Alerts::cancelAlbumCreation(), [safe] (int answer) {
        if (safe == nullptr || answer != 1)
            return;

        safe->reset();
        safe->setVisible (false);
    });
}

bool NewAlbumWizard::keyPressed (const juce::KeyPress& key)
{
    if (key == juce::KeyPress::returnKey)
    {
        if (createButton.isEnabled())
            createButton.triggerClick();

        // Return counts as handled even while the button is disabled, so it does not travel on to
        // a parent component.
        return true;
    }

    if (key == juce::KeyPress::escapeKey)
    {
        cancelButton.triggerClick();
        return true;
    }

    return false;
}

void NewAlbumWizard::resized()
{
    const auto x = box.getX() + sideMargin;
    const auto width = juce::jmax (0, box.getWidth() - 2 * sideMargin);
    ColumnLayout column (x, box.getY() + topMargin, width, box.getHeight() - 2 * topMargin);

    const auto titleArea = column.takeRow (titleBlock);
    titleLabel.setBounds (titleArea.withHeight (juce::jmin (titleArea.getHeight(), titleHeight)));

    ColumnLayout fields (column.takeRow (fieldsBlockHeight));
    artistField.setBounds (fields.takeRow (fieldHeight));
    fields.skip (fieldGap);
    albumTitleField.setBounds (fields.takeRow (fieldHeight));
    column.skip (headerGap);

    auto header = column.takeRow (headerHeight);
    numberHeader.setBounds (header.removeFromLeft (juce::jmin (header.getWidth(), numberWidth)));
    header.removeFromLeft (juce::jmin (header.getWidth(), headerColumnGap));
    addTrackButton.setBounds (header.removeFromRight (juce::jmin (header.getWidth(), addTrackWidth)));
    nameHeader.setBounds (header);
    column.skip (listGap);

    const auto bottomH = juce::jmin (column.getRemaining(), bottomBlock);
    trackViewport.setBounds (column.takeRow (column.getRemaining() - bottomH));
    const auto bottom = column.takeRow (bottomH);

    // The buttons are inset by a second side margin. In a box 650 wide, width is 550 and rowWidth
    // 450, so Create starts at x + 380 and Cancel at x + 50, both 120 wide. When space runs short,
    // Cancel gets only what Create leaves.
    const auto rowWidth = juce::jmax (0, width - 2 * sideMargin);
    const auto buttonH = juce::jlimit (0, buttonHeight, bottom.getHeight() - buttonBottomGap);
    const auto buttonY = bottom.getBottom() - buttonBottomGap - buttonH;
    const auto createW = juce::jmin (rowWidth, buttonWidth);
    createButton.setBounds (x + sideMargin + rowWidth - createW, buttonY, createW, buttonH);
    cancelButton.setBounds (x + sideMargin, buttonY, juce::jlimit (0, buttonWidth, rowWidth - buttonWidth), buttonH);

    auto listWidth = trackViewport.getWidth();
    const auto contentHeight = trackList.getContentHeight();

    // Room for the scroll bar is taken off when the rows are taller than the view or the list is
    // already scrolled down.
    if (contentHeight > trackViewport.getHeight() || trackViewport.getViewPositionY() > 0)
        listWidth -= trackViewport.getScrollBarThickness();

    // The list is at least as tall as the view, and taller once its rows need more.
    trackList.setSize (juce::jmax (0, listWidth), juce::jmax (trackViewport.getHeight(), contentHeight));
}
