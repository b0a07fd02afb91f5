#pragma once

#include "zarn_TestSupport.h"

#include <juce_gui_extra/juce_gui_extra.h>

#include <gtest/gtest.h>

#include <stdexcept>

/** Steps the plug-in's screen tests take: finding a screen, typing, clicking, reading bubbles
    and saving a picture of the editor for someone to look at. */
namespace zarn::test::screens
{
/** The child of this component ID and type; throws when there is none. */
template <typename Type>
Type& findChild (juce::Component& parent, const juce::String& componentID)
{
    for (auto* child : parent.getChildren())
        if (child->getComponentID() == componentID)
            if (auto* typed = dynamic_cast<Type*> (child))
                return *typed;

    throw std::runtime_error (("no child " + componentID).toStdString());
}

/** The first child of this type, or nullptr. */
template <typename Type>
Type* findChildOfType (juce::Component& parent)
{
    for (auto* child : parent.getChildren())
        if (auto* typed = dynamic_cast<Type*> (child))
            return typed;

    return nullptr;
}

/** The texts of the bubbles showing on the component. */
/** True once a request thread has ended and its progress window has closed, which is when its
    completion runs. */
inline bool requestFinished (const juce::ThreadWithProgressWindow& thread)
{
    return ! thread.isThreadRunning() && juce::Component::getNumCurrentlyModalComponents() == 0;
}

inline juce::StringArray bubbles (juce::Component& component)
{
    juce::StringArray texts;

    for (auto* child : component.getChildren())
        if (dynamic_cast<juce::BubbleMessageComponent*> (child) != nullptr)
            texts.add (child->getTitle());

    return texts;
}

inline void clearBubbles (juce::Component& component)
{
    for (int i = component.getNumChildComponents(); --i >= 0;)
        if (auto* bubble = dynamic_cast<juce::BubbleMessageComponent*> (component.getChildComponent (i)))
            delete bubble;
}

/** Sets the text as typed; the editor tells its listeners asynchronously. */
inline void type (juce::TextEditor& editor, const juce::String& text)
{
    editor.setText (text, true);
    runPostedMessages();
}

inline void click (juce::Button& button)
{
    ASSERT_TRUE (button.isShowing()) << button.getName();
    button.triggerClick();
    runPostedMessages();
}

/** The folder of that name beside the test program where pictures of the screens go, for
    someone to look at. Found through /proc (hostApplicationPath), so a file dialog that changes
    the working folder does not move it. */
inline juce::File shotsFolder (const juce::String& name)
{
    const auto folder = juce::File::getSpecialLocation (juce::File::hostApplicationPath).getSiblingFile ("plugin-shots").getChildFile (name);
    folder.createDirectory();
    return folder;
}

/** Writes a picture of the component into the folder as name.png, when the folder exists. */
inline void saveShot (juce::Component& component, const juce::File& folder, const juce::String& name)
{
    if (! folder.isDirectory())
        return;

    const auto image = component.createComponentSnapshot (component.getLocalBounds());
    auto file = folder.getChildFile (name + ".png");
    file.deleteFile();
    juce::FileOutputStream stream (file);
    juce::PNGImageFormat().writeImageToStream (image, stream);
}
} // namespace zarn::test::screens
