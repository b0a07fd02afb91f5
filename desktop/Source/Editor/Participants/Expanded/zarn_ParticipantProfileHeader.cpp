/*
 * Builds the bar's box, search and icon buttons and divides its width among them. A search opens a
 * second box over the profile box; choosing a name selects the matching item there, and both
 * choosing and dismissing post a message that closes the search. resized lays the row out once,
 * measures the box and may repeat the layout with narrower margins.
 */
#include "zarn_ParticipantProfileHeader.h"

#include "Editor/Participants/Page/zarn_ParticipantIcons.h"

namespace
{
std::unique_ptr<zarn::SvgWithLabel> makeIconButton (const juce::String& caption, const juce::String& baseName)
{
    // The base name SaveIcon asks for SaveIcon.svg, SaveIconOver.svg and SaveIconDown.svg.
    return std::make_unique<zarn::SvgWithLabel> (caption, ParticipantIcons::getSvg (baseName + ".svg"),
                                                 ParticipantIcons::getSvg (baseName + "Over.svg"),
                                                 ParticipantIcons::getSvg (baseName + "Down.svg"), 30);
}

constexpr int margins = 35;
constexpr int narrowMargin = 20;
constexpr int buttonPadding = 5;
constexpr int saveButtonWidth = 160;
constexpr int deleteButtonWidth = 225;

juce::ValueTree profileListOf (zarn::LocalProfileManager* manager)
{
    return manager != nullptr ? manager->getProfileList() : juce::ValueTree();
}
} // namespace

ParticipantProfileHeader::Theme::Theme()
{
    setColour (juce::TextEditor::backgroundColourId, zarn::Palette::charcoal);
    setColour (juce::TextEditor::textColourId, zarn::Palette::paleText);
    setColour (juce::TextEditor::highlightColourId, zarn::Palette::accentPurple);
}

juce::Font ParticipantProfileHeader::Theme::getLabelFont (juce::Label& label)
{
    // A label inside the combo box, or one without a parent, fails this cast and gets the
    // semi-bold font.
    if (dynamic_cast<zarn::SvgWithLabel*> (label.getParentComponent()) != nullptr)
        return zarn::Fonts::getMontserratRegular().withHeight (20.0f);

    return zarn::Fonts::getMontserratSemiBold().withHeight (20.0f);
}

ParticipantProfileHeader::ParticipantProfileHeader (zarn::LocalProfileManager* manager)
    : profileBox (std::make_unique<zarn::LocalProfileBox> (profileListOf (manager))),
      saveAsProfileButton (makeIconButton ("Save As Profile", "SaveIcon")),
      deleteProfileButton (makeIconButton ("Delete Selected Profile", "TrashIconLight")),
      searchButton (std::make_unique<zarn::SvgButton> (ParticipantIcons::getSvg ("LightMagnifyingGlass.svg"),
                                                       ParticipantIcons::getSvg ("LightMagnifyingGlassOver.svg"),
                                                       ParticipantIcons::getSvg ("LightMagnifyingGlassDown.svg"))),
      profileManager (manager)
{
    setLookAndFeel (theme.get());
    addAndMakeVisible (*profileBox);
    addAndMakeVisible (*saveAsProfileButton);
    addAndMakeVisible (*deleteProfileButton);
    addAndMakeVisible (*searchButton);

    searchButton->onClick = [this] { openProfileSearch(); };
}

ParticipantProfileHeader::~ParticipantProfileHeader()
{
    searchBox.reset();
    // The theme is the last member declared and so the first one released; it is detached here
    // while it still exists.
    setLookAndFeel (nullptr);
}

void ParticipantProfileHeader::openProfileSearch()
{
    const auto names = profileManager != nullptr ? profileManager->getProfileNames() : juce::StringArray();

    searchBox = std::make_unique<zarn::SearchableStringBox> (false);
    searchBox->setStrings (names);

    // The header may be deleted before the posted message runs, hence the safe pointer.
    searchBox->onDismiss = [safeThis = juce::Component::SafePointer<ParticipantProfileHeader> (this)] {
        // The box may be deleted from inside its own call: do it once that call returned.
        juce::MessageManager::callAsync ([safeThis] {
            if (safeThis != nullptr)
                safeThis->closeProfileSearch();
        });
    };

    searchBox->onStringSelected = [this, safeThis = juce::Component::SafePointer<ParticipantProfileHeader> (this)] (const juce::String& name) {
        // A name that matches no item text leaves the choice unchanged. Plain this is enough here
        // because the header owns the search box; only the posted close can outlive it.
        for (int i = 0; i < profileBox->getNumItems(); ++i)
            if (profileBox->getItemText (i) == name)
                profileBox->setSelectedId (profileBox->getItemId (i), juce::sendNotificationAsync);

        juce::MessageManager::callAsync ([safeThis] {
            if (safeThis != nullptr)
                safeThis->closeProfileSearch();
        });
    };

    addAndMakeVisible (*searchBox);
    const auto target = profileBox->getBounds();
    // The search box starts one pixel wide and grows to the profile box's bounds in 200 ms.
    searchBox->setBounds (target.withWidth (1));

    // JUCE expects a component to be on screen when it takes the keyboard focus.
    if (searchBox->isShowing())
        searchBox->getEditor().grabKeyboardFocus();

    auto& animator = juce::Desktop::getInstance().getAnimator();

    // The animator is shared by the whole desktop; if it is moving anything, the search box takes
    // its final bounds at once.
    if (! animator.isAnimating())
        animator.animateComponent (searchBox.get(), target, 1.0f, 200, false, 0.2, 1.0);
    else
        searchBox->setBounds (target);
}

void ParticipantProfileHeader::closeProfileSearch()
{
    // Choosing and dismissing can each post a close; one that finds no box does nothing.
    if (searchBox != nullptr)
    {
        removeChildComponent (searchBox.get());
        searchBox.reset();
    }
}

void ParticipantProfileHeader::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::charcoal);
}

void ParticipantProfileHeader::resized()
{
    const auto h = juce::jmax (0, getHeight() - 14);

    // The buttons get what their captions need, at least their usual widths; the box half the
    // row, down to what the buttons leave.
    const auto saveWidth = juce::jmax (saveButtonWidth, saveAsProfileButton->getWidthToShowCaption() + 2 * buttonPadding);
    const auto deleteWidth = juce::jmax (deleteButtonWidth, deleteProfileButton->getWidthToShowCaption() + 2 * buttonPadding);
    const auto buttonsWidth = h + saveWidth + deleteWidth;

    const auto layOut = [&] (int margin) {
        const auto w = juce::jmax (0, getWidth() - 2 * margin);
        juce::Rectangle<int> area (margin, 7, w, h);

        // With h = 40 and the usual button widths, the buttons need 425. A bar 1000 wide has w =
        // 930 and the box gets half, 465; at 800, w = 730 and it gets the remaining 305. Padding
        // then takes 10 off.
        auto boxArea = area.removeFromLeft (juce::jlimit (0, w / 2, w - buttonsWidth)).reduced (buttonPadding, 0);
        profileBox->setBounds (boxArea.getX(), 7, juce::jmax (0, boxArea.getWidth()), h);
        searchButton->setBounds (area.removeFromLeft (juce::jmin (h, area.getWidth())));

        // Save is taken from the right first, so a lack of room narrows Delete before it.
        saveAsProfileButton->setBounds (area.removeFromRight (juce::jmin (saveWidth, area.getWidth())).reduced (buttonPadding, 0));
        deleteProfileButton->setBounds (area.removeFromRight (juce::jmin (deleteWidth, area.getWidth())).reduced (buttonPadding, 0));
    };

    // When the box, measured in place, lacks room for its hint, the side margins give up room.
    layOut (margins);
    const auto boxFont = profileBox->getLookAndFeel().getComboBoxFont (*profileBox);
    const auto boxWidth = zarn::comboBoxWidthForText (*profileBox, boxFont.getStringWidthFloat (profileBox->getTextWhenNothingSelected()));

    // At 800 wide that box shows 295. If its hint needs 305, the margin becomes (800 - 305 - 10 -
    // 425) / 2 = 30 and the box exactly 305. The margin stops at 20, even if the hint still lacks
    // room.
    if (profileBox->getWidth() < boxWidth)
        layOut (juce::jlimit (narrowMargin, margins, (getWidth() - boxWidth - 2 * buttonPadding - buttonsWidth) / 2));

    // A running animation keeps control of the search box's bounds; otherwise the search box
    // follows the profile box.
    if (searchBox != nullptr && ! juce::Desktop::getInstance().getAnimator().isAnimating (searchBox.get()))
        searchBox->setBounds (profileBox->getBounds());
}
