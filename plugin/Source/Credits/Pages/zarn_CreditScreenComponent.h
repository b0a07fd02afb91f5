#pragma once

#include "Credits/Parts/zarn_ClickableFieldComponent.h"
#include "Credits/Parts/zarn_CreditScreenPopup.h"
#include "Credits/Parts/zarn_CreditScreenWidget.h"
#include "Frame/zarn_ScreenBases.h"

/**
    The plug-in's home screen: the song and artist, the list of credits with a search that
    filters it, the button that adds a credit, and the slide-up panel to the song information.
    The list follows the state: it is rebuilt when a credit's editing ends, when a credit is
    removed and after a RIN import.
*/
class CreditScreenComponent : public OVBaseComponent, public juce::ChangeListener
{
public:
    CreditScreenComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);
    ~CreditScreenComponent() override;

    void resized() override;

    void nextButtonClicked() override {}
    void backButtonClicked() override {}
    void skipButtonClicked() override {}
    void exitButtonClicked() override {}
    void refreshFromState() override;

    /** Rebuilds the rows of the credits whose name or roles text holds the filter, ignoring
        case (all of them for an empty filter). */
    void populateCreditList (const juce::String& filter);

    /** A new credit, made current (both undo histories cleared), and the search page shown. */
    void addCredit();

    /** The roles text of a credit: each studio entry's roles, its studio's name in brackets,
        entries separated by "; ". */
    static juce::String rolesText (const juce::ValueTree& credit, const juce::ValueTree& studios);

    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    TextBoxLAF textBoxLookAndFeel;
    TableHeaderImage tableHeader;
    juce::Label songLabel, artistLabel, creditsLabel;
    CreditScreenWidget creditList;
    CreditScreenPopup creditScreenPopup;
    juce::ImageButton songInfoButton, addCreditButton, searchButton;
    juce::TextEditor searchEditor, songEditor, artistEditor;
    juce::ComponentAnimator searchAnimator, popupAnimator;
    ClickableFieldComponent songField { "song" }, artistField { "artist" };
    FirstCreditImageComponent firstCreditImage;

    static constexpr int searchMilliseconds = 100;

private:
    void bindSongAndArtist();
    void editorLostFocus (juce::TextEditor& editor, ClickableFieldComponent& field);
    void fieldClicked (juce::TextEditor& editor, ClickableFieldComponent& field);
    void searchClicked();
    void updateFirstCreditImage();
};
