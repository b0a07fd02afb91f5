/*
 * Provides the frame of a wizard whose fields come from a subclass. Typing runs validate, which
 * switches "Create"; button, Return and Escape all lead to create or cancel, which only run the
 * opener's callbacks. A subclass must call connectNameEditor for its text field to take part.
 */
#include "zarn_NewReferenceWizard.h"

NewReferenceWizard::NewReferenceWizard (const juce::String& titleText)
    : zarn::PopoverComponent (600, 280), title (titleText)
{
    addAndMakeVisible (createButton);
    addAndMakeVisible (cancelButton);
    // Disabled at first, since validate runs only once the text changes.
    createButton.setEnabled (false);

    createButton.onClick = [this] { create(); };
    cancelButton.onClick = [this] { cancel(); };

    setWantsKeyboardFocus (true);
}

NewReferenceWizard::~NewReferenceWizard() = default;

void NewReferenceWizard::connectNameEditor (juce::TextEditor& editor)
{
    editor.onTextChange = [this] { validate(); };
    editor.onReturnKey = [this] { create(); };
}

void NewReferenceWizard::create()
{
    // Return reaches here too: only an enabled "Create" creates.
    if (createButton.isEnabled() && onCreate != nullptr)
        onCreate();
}

void NewReferenceWizard::cancel()
{
    if (onCancel != nullptr)
        onCancel();
}

void NewReferenceWizard::paint (juce::Graphics& g)
{
    zarn::PopoverComponent::paint (g);

    g.setColour (zarn::Palette::darkText);
    g.setFont (zarn::Fonts::getMontserratBold().withHeight (24.0f));
    g.drawText (title, box.getX() + 50, box.getY() + 25, box.getWidth() - 100, juce::jmin (box.getHeight() - 50, 50),
                juce::Justification::centred, true);
}

void NewReferenceWizard::resized()
{
    juce::Rectangle<int> fieldArea (box.getX() + 50, box.getY() + 110, juce::jmax (box.getWidth() - 100, 0),
                                    juce::jmax (box.getHeight() - 135, 0));
    // Must come before the buttons are placed, as it shrinks the area. A box of 600 by 280 gives
    // an area of 500 by 145.
    layoutFields (fieldArea);

    auto buttons = fieldArea.removeFromBottom (40).reduced (35, 0);
    cancelButton.setBounds (buttons.removeFromLeft (110));
    createButton.setBounds (buttons.removeFromRight (110));
}

bool NewReferenceWizard::keyPressed (const juce::KeyPress& key)
{
    if (key == juce::KeyPress::escapeKey)
    {
        cancel();
        return true;
    }

    if (key == juce::KeyPress::returnKey)
    {
        // The key counts as used even while "Create" is disabled.
        create();
        return true;
    }

    return false;
}
