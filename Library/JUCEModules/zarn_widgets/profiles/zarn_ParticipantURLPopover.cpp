/*
 * Runs a small form around one text field and two buttons. Each edit of the field checks its text
 * against the stored host name and switches the OK button on or off. Return and Escape are passed
 * on as button clicks, so keyboard and mouse end in the same onClick handlers. Focus goes to the
 * field whenever a visibility or parent change leaves it on screen.
 */
namespace zarn
{
namespace
{
constexpr int boxWidth = 450;
constexpr int boxHeight = 250;
} // namespace

ParticipantURLPopover::ParticipantURLPopover (const juce::String& serviceHostName)
    : PopoverComponent (boxWidth, boxHeight), hostName (serviceHostName), okButton (addOkButton())
{
    addressField.setBorder ({ 4, 4, 4, 4 });
    addressField.addListener (this);
    addAndMakeVisible (addressField);

    okButton->setEnabled (false);
    addAndMakeVisible (*okButton);
    addAndMakeVisible (cancelButton);
}

ParticipantURLPopover::~ParticipantURLPopover()
{
    addressField.removeListener (this);
}

bool ParticipantURLPopover::isServiceAddress (const juce::String& text, const juce::String& serviceHostName)
{
    // The host name is tested first because a JUCE string contains the empty string, so the last
    // test would pass for any web address.
    return serviceHostName.isNotEmpty() && juce::URL::isProbablyAWebsiteURL (text) && text.contains (serviceHostName);
}

void ParticipantURLPopover::textEditorTextChanged (juce::TextEditor&)
{
    okButton->setEnabled (isServiceAddress (addressField.getText(), hostName));
}

void ParticipantURLPopover::textEditorReturnKeyPressed (juce::TextEditor&)
{
    // A disabled JUCE button ignores triggerClick, so Return does nothing while the address is not
    // accepted.
    okButton->triggerClick();
}

void ParticipantURLPopover::textEditorEscapeKeyPressed (juce::TextEditor&)
{
    cancelButton.triggerClick();
}

void ParticipantURLPopover::grabFocusWhenShown()
{
    if (getParentComponent() != nullptr && isShowing())
        addressField.grabKeyboardFocus();
}

void ParticipantURLPopover::visibilityChanged()
{
    grabFocusWhenShown();
}

void ParticipantURLPopover::parentHierarchyChanged()
{
    PopoverComponent::parentHierarchyChanged();
    grabFocusWhenShown();
}

void ParticipantURLPopover::paint (juce::Graphics& g)
{
    PopoverComponent::paint (g);

    g.setColour (Palette::charcoal);
    g.drawRect (getLocalBounds(), 1);

    g.setFont (Fonts::getMontserratSemiBold().withHeight (22.0f));
    g.drawFittedText ("Enter Orvane URL", box.withHeight (juce::jmin (box.getHeight(), 120)), juce::Justification::centred, 2);
}

void ParticipantURLPopover::resized()
{
    auto content = box.reduced (50, 25);
    // The field is centred before the button strip is cut from content, otherwise it would move up
    // by half the strip's height.
    addressField.setSize (300, 35);
    addressField.setCentrePosition (content.getCentre());

    auto buttons = content.removeFromBottom (60).reduced (15, 10);
    okButton->setBounds (buttons.removeFromRight (100));
    cancelButton.setBounds (buttons.removeFromLeft (120));
}
} // namespace zarn
