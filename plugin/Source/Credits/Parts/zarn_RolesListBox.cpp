/*
 * Turns typed text into role suggestions and picked roles into pills that wrap over rows. Typing
 * runs searchTextChanged, which has the strip rebuild its buttons in setSearchText and shortens
 * the pill viewport while there are matches. A click on a suggestion, or Return when one stands
 * out, ends in pick, which adds the pill and clears the entry field; that clearing starts the next
 * search. takeTypedRole adds a pill without going through the strip. Pills and suggestion buttons
 * are handed to a holder when they go, since the call may come from inside their own click.
 */
#include "zarn_RolesListBox.h"

#include "Frame/zarn_Artwork.h"
#include "Frame/zarn_ScreenBases.h"
#include "Frame/zarn_SongInfoParts.h"
#include "Widgets/zarn_PluginFonts.h"
#include "Widgets/zarn_RoleNames.h"

namespace
{
// Extra letter spacing as a proportion of the font height. Measuring and drawing both use fonts
// built with it, so a change here keeps the computed widths and the drawn text in step.
constexpr float kerning = 0.032f;

juce::Font lightFont (float height)
{
    return zarn::Fonts::sairaCondensedLight().withHeight (height).withExtraKerningFactor (kerning);
}

// Rounds up, so a name 80.2 px wide gets 81 px and its last letter is not cut off.
int widthOf (const juce::Font& font, const juce::String& text)
{
    return (int) std::ceil (font.getStringWidthFloat (text));
}
} // namespace

RoleSearchButtonLAF::RoleSearchButtonLAF() : font (zarn::Fonts::sairaCondensedLight()) {}

void RoleSearchButtonLAF::drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool) {}

// The button height passed in is ignored; the size comes from fontHeight, held above zero.
// addResultButton measures with this same method, so the width it gives a button suits the text
// drawn later.
juce::Font RoleSearchButtonLAF::getTextButtonFont (juce::TextButton&, int)
{
    return font.withHeight (juce::jlimit (0.1f, 10000.0f, fontHeight)).withExtraKerningFactor (kerning);
}

void RoleSearchButtonLAF::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto font = getTextButtonFont (button, button.getHeight());
    auto colour = button.findColour (button.getToggleState() ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId);
    g.setFont (font);
    g.setColour (colour.withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f));

    // The indents only decide whether there is room to draw; the text itself is placed in the full
    // bounds. For an unconnected button of 100 by 32 px and a 25 px font, cornerSize is 16, the
    // local fontHeight 15 and both indents 10, which leaves 80 px, so the text is drawn.
    const auto yIndent = juce::jmin (4, button.proportionOfHeight (0.3f));
    const auto cornerSize = juce::jmin (button.getHeight(), button.getWidth()) / 2;
    const auto fontHeight = juce::roundToInt (font.getHeight() * 0.6f);
    const auto leftIndent = juce::jmin (fontHeight, 2 + cornerSize / (button.isConnectedOnLeft() ? 4 : 2));
    const auto rightIndent = juce::jmin (fontHeight, 2 + cornerSize / (button.isConnectedOnRight() ? 4 : 2));

    if (button.getWidth() - leftIndent - rightIndent > 0 && yIndent >= 0)
        g.drawText (button.getButtonText(), button.getLocalBounds(), justification, false);
}

RolesListBox::PillButton::PillButton (RolesListBox& ownerBox, const juce::String& roleName, int position)
    : role (roleName), index (position), owner (ownerBox)
{
    const auto font = lightFont (24.0f);
    textWidth = widthOf (font, role);
    // An 80 px name makes a 120 px shape in a 130 px component: paint starts it 5 px in, which
    // leaves 5 px on the right too. The label's x of 15 is outerMargin plus textMargin.
    innerWidth = textWidth + 2 * textMargin + 20;
    setSize (textWidth + 50, rowHeight);

    label.setText (role, juce::dontSendNotification);
    label.setFont (font);
    label.setLookAndFeel (&labelLookAndFeel);
    label.setColour (juce::Label::textColourId, juce::Colours::white);
    // Clicks on the name pass through to the pill instead of ending in the label.
    label.setInterceptsMouseClicks (false, false);
    label.setBounds (15, 7, textWidth, 30);
    addAndMakeVisible (label);

    const auto cross = Artwork::cross (27);
    // The first argument keeps the button from resizing itself to the picture, so the 14 by 14 px
    // set below holds and the cross is scaled into it.
    removeButton.setImages (false, true, true, cross, 1.0f, {}, cross, 1.0f, ScreenColours::hoverOverlay, cross, 1.0f, {});
    removeButton.setBounds (textWidth + 18, 16, 14, 14);
    removeButton.setTitle ("Remove " + role);
    addAndMakeVisible (removeButton);
    removeButton.onClick = [this] { owner.removePill (index); };
}

void RolesListBox::PillButton::paint (juce::Graphics& g)
{
    g.setColour (ScreenColours::purple);
    // 5 px above and a height of 35 leave 5 px below in a row of 45, so the shapes of neighbouring
    // rows stay 10 px apart.
    g.fillRoundedRectangle ((float) outerMargin, (float) outerMargin, (float) innerWidth, 35.0f, 17.0f);
}

RolesListBox::RoleSearchResults::RoleSearchResults (RolesListBox& ownerBox) : owner (ownerBox)
{
    buttonLookAndFeel.setColour (juce::TextButton::buttonColourId, juce::Colours::transparentWhite);
    buttonLookAndFeel.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    allRoles = zarn::getProfessionalRoleNames();
    addAndMakeVisible (rowArea);
}

RolesListBox::RoleSearchResults::~RoleSearchResults()
{
    // resultButtons is declared before buttonLookAndFeel and so is destroyed after it; the buttons
    // must let go of the look here, while it still exists.
    for (auto* button : resultButtons)
        button->setLookAndFeel (nullptr);
}

bool RolesListBox::RoleSearchResults::compareByLength (const juce::String& a, const juce::String& b)
{
    return a.length() < b.length();
}

// Rebuilds the whole row for the new text. A match ignores case and may sit anywhere in a name.
// The text is not trimmed here, so a trailing space counts as part of it.
bool RolesListBox::RoleSearchResults::setSearchText (const juce::String& text)
{
    for (auto* button : resultButtons)
        button->setLookAndFeel (nullptr);

    // Called from a suggestion's own click too: the buttons go once that click is over.
    retired.retireAll (resultButtons);

    const auto wanted = text.toUpperCase();
    juce::StringArray matches;

    for (const auto& role : allRoles)
    {
        const auto upper = role.toUpperCase();

        if (upper == wanted)
        {
            // An exact name replaces the partial matches found so far and ends the search. If the
            // list held "Mixer" and "Assistant Mixer", typing "mixer" would leave "Mixer" alone,
            // whichever came first, and Return could then pick it.
            matches = { role };
            break;
        }

        // An empty text is contained in any string, so without the first test an empty field would
        // suggest the whole list.
        if (wanted.isNotEmpty() && upper.contains (wanted))
            matches.add (role);
    }

    // The sort is stable, so names of equal length stay in the order of allRoles.
    std::stable_sort (matches.begin(), matches.end(), compareByLength);

    for (const auto& role : matches)
        addResultButton (role);

    return ! resultButtons.isEmpty();
}

void RolesListBox::RoleSearchResults::addResultButton (const juce::String& role)
{
    auto* button = resultButtons.add (std::make_unique<juce::TextButton> (role));
    button->setLookAndFeel (&buttonLookAndFeel);
    const auto height = getHeight();
    // The strip's height is added to the text width as padding: at 32 px, a 90 px name gives a 122
    // px button with 16 px on either side. The strip needs its bounds before this runs, or the
    // buttons get no height.
    button->setSize (widthOf (buttonLookAndFeel.getTextButtonFont (*button, height), role) + height, height);
    button->onClick = [this, role] { pick (role); };
    rowArea.addChildComponent (button);
    placeButtons();
}

// Hands out the width from left to right. In a 308 px strip, buttons of 120, 150 and 60 px leave
// 188, then 38, so the third is hidden. A hidden button takes no room, so a narrower one after it
// can still be shown.
void RolesListBox::RoleSearchResults::placeButtons()
{
    auto free = getWidth();
    int x = 0;

    for (auto* button : resultButtons)
    {
        const auto width = button->getWidth();
        const bool fits = width < free;
        button->setVisible (fits);

        if (fits)
        {
            button->setTopLeftPosition (x, 0);
            x += width;
            free -= width;
        }
    }
}

void RolesListBox::RoleSearchResults::pick (const juce::String& role)
{
    // The role is held by the clicked button's callback, so it is used first; clearing the field
    // brings on a search that retires that button.
    owner.addPill (role);
    // Passing true reports the change, which runs searchTextChanged and gives the viewport its
    // full height back.
    owner.roleEditor.setText ({}, true);

    if (owner.roleEditor.isShowing()) // only a box on the screen can take the focus
        owner.roleEditor.grabKeyboardFocus();

    setVisible (false);
}

void RolesListBox::RoleSearchResults::paint (juce::Graphics& g)
{
    g.fillAll (ScreenColours::dimmedBlack);
}

void RolesListBox::RoleSearchResults::resized()
{
    rowArea.setBounds (getLocalBounds());

    for (auto* button : resultButtons)
        button->setSize (button->getWidth(), getHeight());

    placeButtons();
}

RolesListBox::RolesListBox() : results (std::make_unique<RoleSearchResults> (*this))
{
    backgroundImage = Artwork::roleFrame();

    SongInfoParts::addRowViewport (*this, viewport, pillArea, scrollLook);

    roleEditor.setTextToShowWhenEmpty ("Enter Role", juce::Colours::white);
    roleEditor.setFont (lightFont (25.0f));
    roleEditor.setJustification (juce::Justification::centredLeft);
    roleEditor.setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
    roleEditor.setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentWhite);
    roleEditor.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentWhite);
    roleEditor.setColour (juce::CaretComponent::caretColourId, ScreenColours::lightGrey);
    roleEditor.setColour (juce::TextEditor::textColourId, juce::Colours::white);
    roleEditor.setIndents (0, 0);
    roleEditor.onTextChange = [this] { searchTextChanged(); };
    roleEditor.onReturnKey = [this] { returnPressed(); };
    pillArea.setSize (viewportWidth, rowHeight);
    roleEditor.setBounds (editorOffset, editorOffset, editorWidth, editorHeight);
    pillArea.addAndMakeVisible (roleEditor);

    addChildComponent (*results);
    // Comes last because it runs resized, which needs results and viewport in place and gives the
    // strip the height its buttons are sized by.
    setSize (boxWidth, boxHeight);
}

RolesListBox::~RolesListBox() = default;

void RolesListBox::addPill (const juce::String& role)
{
    // pillCount is still the old count here, which is the position of a new pill at the end.
    auto* pill = pills.insert (pillCount, std::make_unique<PillButton> (*this, role, pillCount));
    pillArea.addAndMakeVisible (pill);
    layoutPills();
    ++pillCount;
    sendActionMessage ("enable next");
}

void RolesListBox::removePill (int index)
{
    // The pill's own cross is being clicked: it goes once that click is over.
    if (pillCount == 0 || ! retired.retireAt (pills, index))
        return;

    layoutPills();

    if (--pillCount == 0)
        sendActionMessage ("disable next");
}

void RolesListBox::clearPills()
{
    roleEditor.clear(); // the text and its own undo history
    retired.retireAll (pills);
    pillCount = 0;
    layoutPills();
    sendActionMessage ("disable next");
}

// With pills of 150, 120 and 100 px, the first two leave 38 of 308 px, so the third starts a row
// at y 45. That row has 208 px left, enough for the entry field, which goes to x 110, y 55, and
// the area becomes 90 px high.
void RolesListBox::layoutPills()
{
    auto free = viewportWidth;
    int x = 0, y = 0;

    for (auto* pill : pills)
    {
        const auto width = pill->getWidth();

        if (width > free)
        {
            free = viewportWidth;
            x = 0;
            y += rowHeight;
        }

        pill->setBounds (x, y, width, rowHeight);
        x += width;
        free -= width;
    }

    if (free >= editorWidth)
    {
        roleEditor.setTopLeftPosition (x + editorOffset, y + editorOffset);
    }
    else
    {
        y += rowHeight;
        roleEditor.setTopLeftPosition (editorOffset, y + editorOffset);
    }

    pillArea.setSize (viewportWidth, y + rowHeight);
}

juce::StringArray RolesListBox::getRoles() const
{
    juce::StringArray roles;

    for (auto* pill : pills)
        roles.add (pill->role);

    return roles;
}

// Only a whole name is accepted, even when the strip shows a single partial match. The pill gets
// the list's spelling, not the typed one.
bool RolesListBox::takeTypedRole()
{
    const auto typed = roleEditor.getText().trim();

    if (typed.isEmpty())
        return true;

    for (const auto& role : zarn::getProfessionalRoleNames())
    {
        if (role.equalsIgnoreCase (typed))
        {
            addPill (role);
            roleEditor.setText ({}, true);
            return true;
        }
    }

    return false;
}

void RolesListBox::searchTextChanged()
{
    const auto found = results->setSearchText (roleEditor.getText());
    results->setVisible (found);

    if (found)
    {
        // 138 * 3 / 4 is 103 in whole numbers, so the viewport ends at y 125 and the strip begins
        // at 126. resized repeats these numbers and must change with them.
        viewport.setBounds (25, 22, viewportWidth, viewportHeight * 3 / 4);
        // Scrolls to the bottom, where the entry field is. Three rows are 135 px high, so a 103 px
        // view starts at 32; an area shorter than the view would give a negative value, hence the
        // jmax.
        viewport.setViewPosition (0, juce::jmax (0, pillArea.getHeight() - viewport.getViewHeight()));
    }
    else
    {
        viewport.setBounds (25, 22, viewportWidth, viewportHeight);
    }
}

void RolesListBox::returnPressed()
{
    const auto& buttons = results->resultButtons;

    // Return picks the first suggestion when it is the only match or the second one does not fit
    // the strip; otherwise the choice is open and nothing happens. Switching the toggle on with a
    // notification runs onClick, and so pick, as a click would.
    if (buttons.size() == 1 || (buttons.size() >= 2 && ! buttons[1]->isVisible()))
        buttons[0]->setToggleState (true, juce::sendNotificationSync);
}

void RolesListBox::paint (juce::Graphics& g)
{
    g.drawImage (backgroundImage, juce::Rectangle<float> (0.0f, 0.0f, (float) boxWidth, (float) boxHeight));
}

void RolesListBox::resized()
{
    viewport.setBounds (25, 22, viewportWidth, results->isVisible() ? viewportHeight * 3 / 4 : viewportHeight);
    // The height comes to 32.775 and is cut to 32, so the strip ends at y 158, inside the 160
    // where the full viewport ends.
    results->setBounds (25, 126, viewportWidth, (int) (viewportHeight * 0.95 * 0.25));
}
