#pragma once

#include "zarn_GenericMessageComponent.h"
#include "zarn_ExportSendComponent.h"
#include "zarn_LoginComponent.h"
#include "zarn_MenuComponent.h"

/**
    A screen whose page is not built yet: it holds the state tree and the undo managers as the
    finished screen will, starts hidden, fills its parent and shows its name.
*/
class PlaceholderScreen : public juce::Component
{
public:
    PlaceholderScreen (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);

    void paint (juce::Graphics& g) override;
    void parentSizeChanged() override;

protected:
    juce::ValueTree& state;
    juce::UndoManager* creditUndoManager;
    juce::UndoManager* pageUndoManager;
};

// The screens of the editor, with the class names their component IDs carry.
#define ZARN_PLACEHOLDER_SCREEN(Name)               \
    class Name : public PlaceholderScreen           \
    {                                               \
    public:                                         \
        using PlaceholderScreen::PlaceholderScreen; \
    };

#undef ZARN_PLACEHOLDER_SCREEN
