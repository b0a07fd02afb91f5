/*
 * Provides what the pages and popups have in common. ScreenFrame listens to the state root and
 * holds the credit, song and studio groups; when an import flips the refresh property it fetches
 * the groups again and then calls stateWasImported. OVBaseComponent adds a page's background,
 * buttons and menu, and PopupBaseComponent a popup's background and CANCEL. The ScreenParts
 * helpers set button pictures, labels and bubbles for both. Moving between screens goes through
 * the parent editor, so a screen without a parent stays as it is.
 */
#include "zarn_ScreenBases.h"

#include "zarn_Artwork.h"
#include "zarn_ScreenNavigator.h"
#include "Processor/zarn_ScreenIds.h"
#include "Processor/zarn_StateIds.h"
#include "Widgets/zarn_PluginFonts.h"

#include <juce_gui_extra/juce_gui_extra.h>

// The button keeps its bounds and scales the picture into them in proportion: NEXT, 234 x 128 in a
// box of 119 x 55, is drawn about 101 x 55. The pressed state reuses the hover picture without the
// overlay.
void ScreenParts::setPictures (juce::ImageButton& button, const juce::Image& normal, const juce::Image& hover,
                               juce::Colour hoverOverlay, float hitTestAlphaThreshold)
{
    button.setImages (false, true, true, normal, 1.0f, {}, hover, 1.0f, hoverOverlay, hover, 1.0f, {}, hitTestAlphaThreshold);
}

// Sets the size alone; the position stays as it was.
void ScreenParts::fillParent (juce::Component& component)
{
    if (auto* parent = component.getParentComponent())
        component.setSize (parent->getWidth(), parent->getHeight());
}

namespace
{
// Deletes itself when its time is up, as JUCE's bubble does, and also with the component it is
// shown on when that goes first (the window closed while it shows): it is no child JUCE deletes.
class ShownBubble final : public juce::BubbleMessageComponent, private juce::ComponentListener
{
public:
    explicit ShownBubble (juce::Component& shownOn) : owner (&shownOn) { shownOn.addComponentListener (this); }

    ~ShownBubble() override
    {
        // When the bubble times out first, the owner is still alive and would keep a pointer to a
        // deleted listener without this. The SafePointer is null if the owner has already gone.
        if (owner != nullptr)
            owner->removeComponentListener (this);
    }

private:
    // The object is gone after this, so nothing may follow that touches its members.
    void componentBeingDeleted (juce::Component&) override { delete this; }

    juce::Component::SafePointer<juce::Component> owner;
};
} // namespace

void ScreenParts::showBubble (juce::Component& parent, const juce::String& message, const juce::Font& font,
                              juce::Component& target, int milliseconds, juce::BubbleComponent::BubblePlacement placement)
{
    // No caller holds this pointer: the bubble ends its own life, either on its time or a click,
    // or with the parent it listens to.
    auto* bubble = new ShownBubble (parent);
    // Added hidden, since showAt makes it visible once it has been laid out.
    parent.addChildComponent (bubble);
    bubble->setTitle (message);
    bubble->setColour (juce::BubbleComponent::backgroundColourId, juce::Colours::black);
    bubble->setColour (juce::BubbleComponent::outlineColourId, ScreenColours::purple);
    // The placement has to be set before showAt, which picks the bubble's position from the
    // allowed sides.
    bubble->setAllowedPlacement (placement);

    juce::AttributedString text;
    text.append (message, font, juce::Colours::white);
    text.setWordWrap (juce::AttributedString::byWord);

    // The bubble deletes itself when it goes away.
    bubble->showAt (parent.getLocalArea (&target, target.getLocalBounds()), text, milliseconds, true, true);
}

void ScreenParts::addLabels (juce::Component& parent, std::initializer_list<std::pair<juce::Label*, const char*>> labels,
                             const juce::Font& font, juce::Justification justification)
{
    for (const auto& [label, text] : labels)
    {
        label->setText (text, juce::dontSendNotification);
        label->setFont (font);
        label->setJustificationType (justification);

        // Labels that are not centred lose their border, so their text lines up exactly with the
        // label's edge.
        if (! justification.testFlags (juce::Justification::horizontallyCentred))
            label->setBorderSize ({});

        // The parent does not own the label, so the caller has to keep it alive, normally as a
        // member.
        parent.addAndMakeVisible (*label);
    }
}

// The results are handles onto the root's own children, not copies, so edits through them change
// the state. A group that is missing gives an invalid tree.
void ScreenParts::fetchGroups (const juce::ValueTree& root, juce::ValueTree& credits, juce::ValueTree& songInfo,
                               juce::ValueTree& studios)
{
    credits = root.getChildWithName (StateIds::CreditGroup);
    songInfo = root.getChildWithName (StateIds::EditSongInfoGroup);
    studios = root.getChildWithName (StateIds::StudioGroup);
}

ScreenBackground::ScreenBackground (juce::Image picture, juce::Image mark, juce::Rectangle<int> markArea)
    : image (std::move (picture)), markImage (std::move (mark)), markBounds (markArea)
{
    // Lets clicks pass through the picture to whatever lies behind it.
    setInterceptsMouseClicks (false, false);
}

void ScreenBackground::paint (juce::Graphics& g)
{
    // Takes the size from the parent and reads twice as many pixels, so the picture is halved: a
    // parent of 451 x 700 uses the whole 902 x 1400.
    if (auto* parent = getParentComponent())
        g.drawImage (image, 0, 0, parent->getWidth(), parent->getHeight(), 0, 0, parent->getWidth() * 2, parent->getHeight() * 2);

    // The mark is optional; an invalid image leaves the background plain.
    if (markImage.isValid())
        g.drawImage (markImage, markBounds.toFloat());
}

void ScreenBackground::parentSizeChanged()
{
    ScreenParts::fillParent (*this);
}

OVBaseBackground::OVBaseBackground() : ScreenBackground (Artwork::background (false)) {}

PopupBaseBackground::PopupBaseBackground() : ScreenBackground (Artwork::background (true)) {}

ScreenFrame::ScreenFrame (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo)
    : state (stateRoot),
      creditUndoManager (creditUndo),
      pageUndoManager (pageUndo),
      titleFont (zarn::Fonts::sairaCondensedRegular().withHeight (30.0f)),
      secondFont (zarn::Fonts::sairaCondensedSemiBold())
{
    ScreenParts::fetchGroups (state, creditGroup, songInfoGroup, studioGroup);
    // A listener on the root also hears of changes in its descendants, which is why the callback
    // has to filter by property.
    state.addListener (this);
    ScreenColours::apply (textBoxLAF);
    ScreenColours::apply (comboBoxLAF);
}

ScreenFrame::~ScreenFrame()
{
    // Pairs with addListener in the constructor, so the tree does not call a destroyed screen.
    state.removeListener (this);
}

void ScreenFrame::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& property)
{
    if (property != StateIds::loadFromRINRefreshToggle)
        return;

    // An import can replace the group children, leaving the old handles on detached trees. They
    // are fetched before the hook so that stateWasImported reads the new ones.
    ScreenParts::fetchGroups (state, creditGroup, songInfoGroup, studioGroup);
    stateWasImported();
}

OVBaseComponent::OVBaseComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo)
    : ScreenFrame (stateRoot, creditUndo, pageUndo)
{
    // Added first so that it lies behind the buttons, as later children are drawn on top.
    addAndMakeVisible (background);

    ScreenParts::setPictures (menuButton, Artwork::menuIcon (false), Artwork::menuIcon (true));
    ScreenParts::setPictures (logoButton, Artwork::logo (73, 70), Artwork::logo (73, 70), ScreenColours::hoverOverlay);
    // NEXT also passes a hit threshold, the alpha a pixel must exceed for a click to count; any
    // positive value makes the clear corners beside the round ends ignore clicks.
    ScreenParts::setPictures (nextButton, Artwork::pill ("NEXT", 234, 128, Artwork::Pill::purple, false),
                              Artwork::pill ("NEXT", 234, 128, Artwork::Pill::purple, true), {},
                              ScreenParts::pillHitThreshold);
    ScreenParts::setPictures (cancelButton, Artwork::lettering ("CANCEL", 98, 56), Artwork::lettering ("CANCEL", 98, 56),
                              ScreenColours::hoverOverlay);
    ScreenParts::setPictures (skipButton, Artwork::pill ("SKIP", 300, 182, Artwork::Pill::outlined, false),
                              Artwork::pill ("SKIP", 300, 182, Artwork::Pill::outlined, true));

    addAndMakeVisible (menuButton);
    addAndMakeVisible (logoButton);
    // NEXT, CANCEL and SKIP are added hidden, so a page has to make visible the ones it uses.
    addChildComponent (nextButton);
    addChildComponent (cancelButton);
    addChildComponent (skipButton);

    menuButton.onClick = [this] { slideMenuIn(); };
    logoButton.onClick = [this] { exitButtonClicked(); };
    nextButton.onClick = [this] { nextButtonClicked(); };
    cancelButton.onClick = [this] { backButtonClicked(); };
    skipButton.onClick = [this] { skipButtonClicked(); };
}

void OVBaseComponent::showScreen (const juce::String& screenName)
{
    if (auto* editor = getParentComponent())
        ScreenNavigator::showScreen (*editor, state, screenName);
}

bool OVBaseComponent::anyCreditIsUnion() const
{
    // A credit without the property reads as false, and an empty or missing group gives false as
    // well.
    for (const auto& credit : creditGroup)
        if ((bool) credit.getProperty ("isUnion"))
            return true;

    return false;
}

void OVBaseComponent::slideMenuIn()
{
    auto* editor = getParentComponent();

    if (editor == nullptr)
        return;

    // The menu is a sibling of this page, so it is found through the parent by its component ID;
    // without one the click does nothing.
    for (auto* sibling : editor->getChildren())
    {
        if (sibling->getComponentID() == ScreenIds::MenuComponent)
        {
            sibling->setVisible (true);
            // Slides the menu from its present bounds to the editor's whole area, slowing to a
            // stop, with the real component moving and not a snapshot.
            animator.animateComponent (sibling, editor->getLocalBounds(), 1.0f, menuSlideMilliseconds, false, 1.0, 0.0);
            return;
        }
    }
}

void OVBaseComponent::resized()
{
    background.setBounds (getLocalBounds());
    menuButton.setBounds (362, 29, 28, 26);
    logoButton.setBounds (57, 23, 36, 35);
    nextButton.setBounds (285, 633, 119, 55);
    cancelButton.setBounds (65, 645, 48, 28);

    // Between CANCEL and NEXT, whole above the window's bottom edge.
    skipButton.setBounds (142, 616, 135, 80);
}

void OVBaseComponent::parentSizeChanged()
{
    // JUCE calls this when the parent is resized, not when the page is added to it.
    ScreenParts::fillParent (*this);
}

void OVBaseComponent::stateWasImported()
{
    // The groups have been fetched again by now, so the refresh can read them directly.
    refreshFromState();
}

PopupBaseComponent::PopupBaseComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo)
    : ScreenFrame (stateRoot, creditUndo, pageUndo)
{
    addAndMakeVisible (background);
    ScreenParts::setPictures (cancelButton, Artwork::lettering ("CANCEL", 106, 64), Artwork::lettering ("CANCEL", 106, 64),
                              ScreenColours::hoverOverlay);
    addAndMakeVisible (cancelButton);
    cancelButton.onClick = [this] { cancelButtonClicked(); };
}

void PopupBaseComponent::resized()
{
    // The background needs no bounds here, as it follows its parent's size by itself. The 106 x 64
    // lettering is drawn about 52 x 31 in the middle of this square.
    cancelButton.setBounds (90, 637, 52, 52);
}

void PopupBaseComponent::parentSizeChanged()
{
    ScreenParts::fillParent (*this);
}
