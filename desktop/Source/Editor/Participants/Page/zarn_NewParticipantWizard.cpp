/*
 * Lays out and drives a panel that offers several ways to add a participant and hands the choice
 * to its owner through callbacks, without touching the document itself. The e-mail field's text
 * decides whether Next is enabled, and Return and Escape end in the same click handlers as the
 * buttons. A choice in the saved-profile box, made directly or through the search opened over it,
 * reaches the owner by a posted message. The height helpers and resized() work from the same
 * margins and the same split of the top band, so they have to change together.
 */
#include "zarn_NewParticipantWizard.h"

namespace
{
constexpr int margin = 30;
constexpr int topBandHeight = 80;
constexpr int titleHeight = 40;
constexpr int rowHeight = 30;
constexpr int captionWidth = 200;
constexpr int buttonRowHeight = 40;
constexpr int nextWidth = 90;
constexpr int manualWidth = 160;
constexpr int cancelWidth = 90;
constexpr int buttonGap = 10;
constexpr int leastHeight = 300;
constexpr int emailGap = 30;
constexpr int inviteGap = 10;
constexpr int toggleTextGap = 12;

juce::String magnifyingGlass()
{
    return zarn::getEmbeddedSvgText ("MagnifyingGlass.svg");
}

// The same glass in the dark text colour, for the pointer over it.
juce::String darkMagnifyingGlass()
{
    // The colour is swapped in the SVG's text, so this depends on the icon spelling its grey with
    // exactly this code; without a match the icon stays as it is.
    return magnifyingGlass().replace ("#777777", "#333434");
}

juce::Font toggleFont()
{
    return zarn::Fonts::getRobotoRegular().withHeight (15.0f);
}

bool isPlainKey (const juce::KeyPress& key, int keyCode)
{
    // With Shift, Ctrl or Alt held the key does not count as plain, and keyPressed leaves it to
    // the parent components.
    const auto modifiers = key.getModifiers();
    return key.getKeyCode() == keyCode && ! modifiers.isShiftDown() && ! modifiers.isCtrlDown() && ! modifiers.isAltDown();
}
} // namespace

//==============================================================================
NewParticipantWizard::Theme::Theme (NewParticipantWizard& owner) : wizard (owner) {}

juce::Font NewParticipantWizard::Theme::getLabelFont (juce::Label& label)
{
    // Labels are told apart by address, so a label that is not one of the wizard's two special
    // ones gets height 15.
    const auto height = &label == &wizard.titleLabel ? 24.0f : (&label == &wizard.emailLabel ? 16.0f : 15.0f);
    return zarn::Fonts::getRobotoRegular().withHeight (height);
}

void NewParticipantWizard::Theme::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool highlighted, bool down)
{
    // A 30 pixel row gives min(15, 22.5) * 1.1 = 16.5, and the box then starts 6.75 down to sit
    // centred. resized() repeats this formula to reserve the width, so both must change together.
    const auto tickWidth = juce::jmin (15.0f, (float) button.getHeight() * 0.75f) * 1.1f;

    drawTickBox (g, button, 4.0f, ((float) button.getHeight() - tickWidth) * 0.5f, tickWidth, tickWidth,
                 button.getToggleState(), button.isEnabled(), highlighted, down);

    g.setColour (button.findColour (juce::ToggleButton::textColourId));
    g.setFont (toggleFont());

    if (! button.isEnabled())
        g.setOpacity (0.5f);

    g.drawFittedText (button.getButtonText(),
                      button.getLocalBounds().withTrimmedLeft (juce::roundToInt (tickWidth) + 10).withTrimmedRight (2),
                      juce::Justification::centredLeft, 10);
}

//==============================================================================
NewParticipantWizard::NewParticipantWizard (zarn::LocalProfileManager& profiles)
    : profileBox (profiles.getProfileList()),
      searchButton (magnifyingGlass(), darkMagnifyingGlass(), magnifyingGlass()),
      profileManager (profiles)
{
    setOpaque (true);
    setWantsKeyboardFocus (true);
    // The theme is a member of this panel, so the destructor has to detach it again before the
    // members go.
    setLookAndFeel (&theme);

    emailField.setFont (zarn::Fonts::getRobotoRegular().withHeight (16.0f));
    emailField.addListener (this);
    inviteToggle.setToggleState (true, juce::dontSendNotification);
    // The e-mail field starts empty; textEditorTextChanged enables the button once the text looks
    // like an address.
    nextButton.setEnabled (false);

    for (auto* child : std::initializer_list<juce::Component*> { &titleLabel, &descriptionLabel, &profileBox, &emailLabel,
                                                                 &emailField, &inviteToggle, &manualButton, &cancelButton,
                                                                 &nextButton, &searchButton })
        addAndMakeVisible (child);

    // The callbacks are read at the click, so the owner can set them after construction, and one
    // left unset does nothing.
    nextButton.onClick = [this] { if (onNext != nullptr) onNext(); };
    cancelButton.onClick = [this] { if (onCancel != nullptr) onCancel(); };
    manualButton.onClick = [this] { if (onEnterManually != nullptr) onEnterManually(); };
    searchButton.onClick = [this] { openProfileSearch(); };

    // The page may delete this panel on the choice: it hears of it once the box's own call is over.
    profileBox.onProfileSelected = [safeThis = juce::Component::SafePointer<NewParticipantWizard> (this)] (const zarn::LocalProfile& profile) {
        // The profile is captured by copy because the message runs after the reference passed in
        // may have ended.
        juce::MessageManager::callAsync ([safeThis, profile] {
            if (safeThis != nullptr && safeThis->onProfileChosen != nullptr)
                safeThis->onProfileChosen (profile);
        });
    };
}

NewParticipantWizard::~NewParticipantWizard()
{
    searchBox.reset();
    emailField.removeListener (this);
    // JUCE components must not point at a look-and-feel that is being destroyed, and the theme
    // dies before the Component base class does.
    setLookAndFeel (nullptr);
}

juce::TextEditor& NewParticipantWizard::getEmailField() noexcept { return emailField; }
juce::Button& NewParticipantWizard::getNextButton() noexcept { return nextButton; }
bool NewParticipantWizard::isInviteTicked() const { return inviteToggle.getToggleState(); }

void NewParticipantWizard::focusEmailField()
{
    // Only a field on the screen can take the keyboard focus.
    if (emailField.isShowing())
        emailField.grabKeyboardFocus();
}

//==============================================================================
void NewParticipantWizard::textEditorTextChanged (juce::TextEditor&)
{
    const auto text = emailField.getText();
    // This runs before the owner's callback, so an owner that sets the button's state itself has
    // the last word.
    nextButton.setEnabled (juce::URL::isProbablyAnEmailAddress (text));

    if (onEmailTextChanged != nullptr)
        onEmailTextChanged (text);
}

void NewParticipantWizard::textEditorReturnKeyPressed (juce::TextEditor&)
{
    clickNextIfEnabled();
}

// The field keeps Escape from reaching keyPressed while it has the focus.
void NewParticipantWizard::textEditorEscapeKeyPressed (juce::TextEditor&)
{
    // triggerClick posts the click, so the text editor's own call has returned before onCancel
    // runs and possibly deletes this panel.
    cancelButton.triggerClick();
}

void NewParticipantWizard::clickNextIfEnabled()
{
    // isEnabled also answers false when a parent is disabled.
    if (nextButton.isEnabled())
        nextButton.triggerClick();
}

bool NewParticipantWizard::keyPressed (const juce::KeyPress& key)
{
    if (isPlainKey (key, juce::KeyPress::returnKey))
    {
        // Returning false passes Return on to the parent components when there is nothing to
        // submit.
        if (! nextButton.isEnabled())
            return false;

        nextButton.triggerClick();
        return true;
    }

    if (isPlainKey (key, juce::KeyPress::escapeKey))
    {
        cancelButton.triggerClick();
        return true;
    }

    return false;
}

//==============================================================================
void NewParticipantWizard::openProfileSearch()
{
    // An earlier search box goes first, so at most one is open at a time.
    searchBox.reset();
    searchBox = zarn::SearchableStringBox::create (profileManager.getProfileNames());

    if (searchBox == nullptr)
        return;

    // The search box's callbacks post messages that can arrive after this panel is gone, so they
    // hold a safe pointer rather than this.
    juce::Component::SafePointer<NewParticipantWizard> safeThis (this);

    // The box calls these from inside itself: it is deleted once that call has returned.
    searchBox->onDismiss = [safeThis] {
        juce::MessageManager::callAsync ([safeThis] {
            if (safeThis != nullptr)
                safeThis->closeProfileSearch();
        });
    };

    searchBox->onStringSelected = [safeThis] (const juce::String& name) {
        if (safeThis == nullptr)
            return;

        // Every item of that name is selected in turn; the box then reports the last one, once.
        auto& box = safeThis->profileBox;

        for (int i = 0; i < box.getNumItems(); ++i)
            if (box.getItemText (i) == name)
                box.setSelectedId (box.getItemId (i), juce::sendNotificationAsync);

        juce::MessageManager::callAsync ([safeThis] {
            if (safeThis != nullptr)
                safeThis->closeProfileSearch();
        });
    };

    const auto target = profileBox.getBounds();
    addAndMakeVisible (*searchBox);
    // One pixel wide at the left edge of the saved-profile box: the starting point of the 200 ms
    // growth to that box's bounds.
    searchBox->setBounds (target.withWidth (1));

    if (searchBox->isShowing())
        searchBox->getEditor().grabKeyboardFocus();

    auto& animator = juce::Desktop::getInstance().getAnimator();

    if (! animator.isAnimating())
        animator.animateComponent (searchBox.get(), target, 1.0f, 200, false, 0.2, 1.0);
}

void NewParticipantWizard::closeProfileSearch()
{
    searchBox.reset();
}

//==============================================================================
void NewParticipantWizard::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::white);
    g.setColour (zarn::Palette::lightGrey.darker (0.2f));
    g.drawRect (getLocalBounds(), 1);
}

// Must give the same split as resized(). At width 860 the band is 800, the saved-profile side
// takes (800 - 60) / 2 = 370 and the text keeps 430. In a band below 60 the side's share is
// clamped to 0 and the text takes the whole band.
int NewParticipantWizard::getDescriptionWidth (int width)
{
    const auto band = juce::jmax (0, width - 2 * margin);
    return band - juce::jmax (0, juce::jmin (band, (band - 60) / 2));
}

int NewParticipantWizard::getDescriptionHeight (int width)
{
    // The text has a line break: the label lays it out wrapped in its font, never squashed.
    const auto font = theme.getLabelFont (descriptionLabel);
    const auto textWidth = getDescriptionWidth (width) - descriptionLabel.getBorderSize().getLeftAndRight();
    juce::GlyphArrangement glyphs;
    glyphs.addJustifiedText (font, descriptionLabel.getText(), 0.0f, 0.0f, (float) juce::jmax (1, textWidth), juce::Justification::left);
    // Glyphs on one line share a baseline, so the number of different baselines is the number of
    // lines.
    juce::Array<float> baselines;

    for (int i = 0; i < glyphs.getNumGlyphs(); ++i)
        baselines.addIfNotAlreadyThere (glyphs.getGlyph (i).getBaselineY());

    // Three lines at font height 15 need 45 plus the label's border, which is more than the 40
    // left under the title and so makes the band grow.
    const auto text = (int) std::ceil (font.getHeight() * (float) baselines.size()) + descriptionLabel.getBorderSize().getTopAndBottom();
    return juce::jmax (topBandHeight - titleHeight, text);
}

int NewParticipantWizard::getHeightForWidth (int width)
{
    // With the description at its least height of 40 the rows come to 180; margins, gap and
    // buttons add 110, and the resulting 290 is raised to 300.
    const auto rows = titleHeight + getDescriptionHeight (width) + emailGap + rowHeight + inviteGap + rowHeight;
    return juce::jmax (leastHeight, 2 * margin + rows + buttonGap + buttonRowHeight);
}

void NewParticipantWizard::resized()
{
    const auto width = getWidth();
    auto area = getLocalBounds().reduced (margin);

    // The helper takes the panel's full width, not the reduced area's, because it subtracts the
    // margins itself.
    auto topBand = area.removeFromTop (titleHeight + getDescriptionHeight (width));
    auto right = topBand.removeFromRight (juce::jmin (topBand.getWidth(), (topBand.getWidth() - 60) / 2));
    titleLabel.setBounds (topBand.removeFromTop (titleHeight));
    descriptionLabel.setBounds (topBand);

    right.removeFromTop (20);
    auto profileRow = right.removeFromTop (rowHeight);
    // In a 30 pixel row the button is 45 wide, and the profile box gets what is left.
    searchButton.setBounds (profileRow.removeFromRight (juce::roundToInt (profileRow.getHeight() * 1.5)));
    profileBox.setBounds (profileRow);

    // The caption column holds the caption whole; the toggle is as wide as its text.
    const auto caption = juce::jmax (captionWidth, (int) std::ceil (theme.getLabelFont (emailLabel).getStringWidthFloat (emailLabel.getText())) + emailLabel.getBorderSize().getLeftAndRight() + 2);
    area.removeFromTop (emailGap);
    auto emailRow = area.removeFromTop (rowHeight);
    emailLabel.setBounds (emailRow.removeFromLeft (caption));
    emailField.setBounds (emailRow.removeFromLeft (juce::jmin (emailRow.getWidth(), width / 2)));

    area.removeFromTop (inviteGap);
    auto inviteRow = area.removeFromTop (rowHeight);
    // Skipping the caption column lines the toggle up with the e-mail field above it.
    inviteRow.removeFromLeft (caption);
    // The tick's width and the 10 pixel gap match drawToggleButton; if they drift apart, the text
    // there is squeezed or cut off.
    const auto tick = juce::roundToInt (juce::jmin (15.0f, (float) rowHeight * 0.75f) * 1.1f) + 10;
    const auto inviteWidth = tick + (int) std::ceil (toggleFont().getStringWidthFloat (inviteToggle.getButtonText())) + toggleTextGap;
    inviteToggle.setBounds (inviteRow.removeFromLeft (juce::jmax (200, inviteWidth)));

    // The buttons are cut from the right edge, so they read Cancel, Enter Manually, Next from left
    // to right.
    auto buttons = area.removeFromBottom (buttonRowHeight);
    nextButton.setBounds (buttons.removeFromRight (nextWidth));
    buttons.removeFromRight (buttonGap);
    manualButton.setBounds (buttons.removeFromRight (manualWidth));
    buttons.removeFromRight (buttonGap);
    cancelButton.setBounds (buttons.removeFromRight (cancelWidth));

    // An open search box follows the profile box, so it has to be placed after that one has its
    // new bounds.
    if (searchBox != nullptr)
        searchBox->setBounds (profileBox.getBounds());
}
