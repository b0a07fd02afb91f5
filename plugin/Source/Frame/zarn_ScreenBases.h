#pragma once

#include "zarn_ScreenLookAndFeels.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Shared pieces of the plug-in's screens. */
namespace ScreenParts
{
/** Gives the button its picture for normal and hover (pressed shows the hover picture), both
    fitted into the button keeping proportions; the overlay tints the hovered picture. A click
    counts only where the picture is at least as opaque as the threshold. */
void setPictures (juce::ImageButton& button, const juce::Image& normal, const juce::Image& hover,
                  juce::Colour hoverOverlay = {}, float hitTestAlphaThreshold = 0.0f);

/** The threshold of the pill buttons. */
inline constexpr float pillHitThreshold = 0.6f;

/** Gives the component its parent's size, keeping its position. */
void fillParent (juce::Component& component);

/** Shows the message in a bubble above or below the target for the given time or until the
    next click; the bubble carries the message as its title and deletes itself. */
void showBubble (juce::Component& parent, const juce::String& message, const juce::Font& font, juce::Component& target,
                 int milliseconds, juce::BubbleComponent::BubblePlacement placement);

/** Gives each label its text, the font and the justification (and no border unless
    centred), and adds it visible to the parent. */
void addLabels (juce::Component& parent, std::initializer_list<std::pair<juce::Label*, const char*>> labels,
                const juce::Font& font, juce::Justification justification);

/** The root's credit, song-information and studio groups. */
void fetchGroups (const juce::ValueTree& root, juce::ValueTree& credits, juce::ValueTree& songInfo, juce::ValueTree& studios);
} // namespace ScreenParts

/** A picture drawn from twice the parent's size into the parent's area, and a mark drawn
    whole into its area over it. */
class ScreenBackground : public juce::Component
{
public:
    explicit ScreenBackground (juce::Image picture, juce::Image mark = {}, juce::Rectangle<int> markArea = {});
    void paint (juce::Graphics& g) override;
    void parentSizeChanged() override;

private:
    juce::Image image, markImage;
    juce::Rectangle<int> markBounds;
};

class OVBaseBackground : public ScreenBackground
{
public:
    OVBaseBackground();
};

class PopupBaseBackground : public ScreenBackground
{
public:
    PopupBaseBackground();
};

/** What every page and popup shares: the state tree and its groups (fetched again after a RIN
    import), the two undo managers, fonts and looks. */
class ScreenFrame : public juce::Component, public juce::ValueTree::Listener
{
public:
    ScreenFrame (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);
    ~ScreenFrame() override;

    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;

protected:
    /** Called after a RIN import, once the groups are fetched again. */
    virtual void stateWasImported() {}

    TextBoxLAF textBoxLAF;
    ComboBoxLAF comboBoxLAF;
    juce::ValueTree& state;
    juce::UndoManager* creditUndoManager;
    juce::UndoManager* pageUndoManager;
    juce::ValueTree creditGroup, songInfoGroup, studioGroup;
    juce::Font titleFont, secondFont;
};

/**
    The frame of every page: background, menu and logo buttons, the bottom buttons NEXT, CANCEL
    and SKIP (hidden until a page shows them), the state tree's groups, fonts and looks.
*/
class OVBaseComponent : public ScreenFrame
{
public:
    OVBaseComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);

    virtual void nextButtonClicked() = 0;
    virtual void backButtonClicked() = 0;
    virtual void skipButtonClicked() = 0;
    virtual void exitButtonClicked() = 0;
    virtual void refreshFromState() = 0;

    /** Hides every child of the editor, shows the named one and stores its name as the root's
        currentComponent. A name no child carries changes nothing. */
    void showScreen (const juce::String& screenName);

    /** Whether some credit of the credit group is a union one. */
    bool anyCreditIsUnion() const;

    void resized() override;
    void parentSizeChanged() override;

    static constexpr int menuSlideMilliseconds = 150;

protected:
    void stateWasImported() override;

    OVBaseBackground background;
    juce::ImageButton menuButton, logoButton, nextButton, cancelButton, skipButton;
    juce::ComponentAnimator animator;

private:
    void slideMenuIn();
};

/** The frame of every popup: background, CANCEL, the state tree's groups, fonts and looks. */
class PopupBaseComponent : public ScreenFrame
{
public:
    PopupBaseComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);

    virtual void cancelButtonClicked() = 0;

    void resized() override;
    void parentSizeChanged() override;

protected:
    PopupBaseBackground background;
    juce::ImageButton cancelButton;
};
