/*
 * Builds and runs a name prompt whose OK button follows whether the editor holds text. Keys are
 * forwarded as clicks, which leaves the owner one handler per button to assign.
 */
namespace zarn
{
ProfilePopover::ProfilePopover()
    : PopoverComponent (400, 250)
{
    nameEditor = std::make_unique<OrvaneTextEditor> (false, 16.0f);
    addAndMakeVisible (*nameEditor);
    nameEditor->setBorder ({ 4, 4, 4, 4 });
    nameEditor->addListener (this);
    // The lambda reads okButton when it runs, so it may be set before the button exists. Text set
    // without a change notification bypasses it and leaves OK as it was.
    nameEditor->onTextChange = [this] { okButton->setEnabled (nameEditor->getText().isNotEmpty()); };

    okButton = std::make_unique<PrimaryActionButton> ("OK");
    addAndMakeVisible (*okButton);
    okButton->setEnabled (false);

    cancelButton = std::make_unique<SecondaryActionButton> ("Cancel");
    addAndMakeVisible (*cancelButton);
}

ProfilePopover::~ProfilePopover()
{
    nameEditor->removeListener (this);
}

void ProfilePopover::textEditorReturnKeyPressed (juce::TextEditor&)
{
    okButton->triggerClick();
}

void ProfilePopover::textEditorEscapeKeyPressed (juce::TextEditor&)
{
    cancelButton->triggerClick();
}

void ProfilePopover::grabFocusWhenShown()
{
    // JUCE asserts when a component that is not showing grabs the focus. Showing and adding can
    // happen in either order, so both callbacks come here and the later one succeeds.
    if (getParentComponent() != nullptr && isShowing())
        nameEditor->grabKeyboardFocus();
}

void ProfilePopover::visibilityChanged()
{
    grabFocusWhenShown();
}

void ProfilePopover::parentHierarchyChanged()
{
    PopoverComponent::parentHierarchyChanged();
    grabFocusWhenShown();
}

void ProfilePopover::paint (juce::Graphics& g)
{
    PopoverComponent::paint (g);

    const juce::Colour dark (Palette::charcoal);
    g.setColour (dark);
    g.drawRect (getLocalBounds(), 1);

    g.setFont (Fonts::getMontserratSemiBold().withHeight (22.0f));
    g.drawFittedText ("Enter Profile Name",
                      box.withHeight (juce::jmin (box.getHeight(), 120)),
                      juce::Justification::centred, 2);
}

void ProfilePopover::resized()
{
    auto inner = box.reduced (50, 25);
    nameEditor->setSize (250, 35);
    nameEditor->setCentrePosition (inner.getCentre());

    auto strip = inner.removeFromBottom (60).reduced (15, 10);
    auto stripWidth = strip.getWidth();
    // OK has priority when space is short. A strip of 270 gives OK 100 and Cancel 120, one of 150
    // leaves Cancel 50, and one of 80 goes to OK whole with Cancel at width 0.
    okButton->setBounds (strip.withTrimmedLeft (juce::jmax (0, stripWidth - 100)));
    cancelButton->setBounds (strip.withWidth (juce::jmax (0, juce::jmin (120, stripWidth - 100))));
}
} // namespace zarn
