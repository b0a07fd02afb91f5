#pragma once

#include "Editor/Participants/Expanded/zarn_ExpandedParticipantEditor.h"
#include "Editor/Participants/Model/zarn_ParticipantReferenceLinks.h"
#include "Editor/Participants/Summary/zarn_CollapsedParticipantEditor.h"

#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

namespace zarn::test
{
/** A participant of the document with the order index, name and roles (category, detail). */
inline zarn::Participant addParticipant (zarn::Rin& document, const juce::String& orderIndex, const juce::String& name,
                                         std::initializer_list<std::pair<const char*, const char*>> roles = {})
{
    zarn::Participant participant (false);
    participant.order_index = orderIndex;
    participant.name = name;

    for (const auto& [category, detail] : roles)
        participant.roleList.tree.appendChild (zarn::Role (category, detail).tree, nullptr);

    document.addParticipant (participant);
    return zarn::Participant (participant.tree, nullptr);
}

/** A publisher reference appended to the participant. */
inline zarn::PublisherRef addPublisherRef (zarn::Participant& participant, const juce::String& orderIndex,
                                           const juce::String& name, const juce::String& split)
{
    zarn::PublisherRef reference (orderIndex, name, split);
    participant.publisherRefList.tree.appendChild (reference.tree, nullptr);
    return reference;
}

/** The first session type of the DDEX category "Studio". */
inline juce::String firstSessionType()
{
    return zarn::DdexValues::getValuesForCategory ("Studio").getFirst().displayName;
}

/** Replaces the editor's text as typing does; its listeners hear of it asynchronously, so the
    messages are delivered before returning. */
inline void type (juce::TextEditor& editor, const juce::String& text)
{
    editor.setText (text, true);
    runPostedMessages();
}

/** The box with all its items: one that adds them on first need (countries, years) adds them
    now, as opening its list does. */
inline juce::ComboBox& withItems (juce::ComboBox& box)
{
    if (auto* deferring = dynamic_cast<zarn::ComboBox*> (&box))
        deferring->ensureItems();

    return box;
}

/** Picks the combo box entry with the text, with a synchronous change notification. */
inline void choose (juce::ComboBox& box, const juce::String& text)
{
    withItems (box);
    int id = 0;

    for (int i = 0; i < box.getNumItems() && id == 0; ++i)
        if (box.getItemText (i) == text)
            id = box.getItemId (i);

    ASSERT_NE (id, 0) << text;
    box.setSelectedId (id, juce::sendNotificationSync);
}

/** The item id of the combo box entry with the text, or 0. */
inline int itemIdOf (juce::ComboBox& box, const juce::String& text)
{
    withItems (box);

    for (int i = 0; i < box.getNumItems(); ++i)
        if (box.getItemText (i) == text)
            return box.getItemId (i);

    return 0;
}

/** The texts of a combo box's items, in order. */
inline juce::StringArray itemTextsOf (juce::ComboBox& box)
{
    withItems (box);
    juce::StringArray texts;

    for (int i = 0; i < box.getNumItems(); ++i)
        texts.add (box.getItemText (i));

    return texts;
}

/** A RIN file's text without what changes on every save (the file id and creation time). */
inline juce::String withoutSaveStamp (const juce::File& file)
{
    auto text = file.loadFileAsString();

    for (const auto* tag : { "FileId", "FileCreatedDateTime" })
    {
        const auto open = juce::String ("<") + tag + ">";
        const auto close = juce::String ("</") + tag + ">";
        const auto start = text.indexOf (open);
        const auto end = text.indexOf (start, close);

        if (start >= 0 && end > start)
            text = text.substring (0, start) + text.substring (end);
    }

    return text;
}

/**
    A page stand-in that hosts expanded editors inside a viewport (in a frame, so popovers open
    over the host) and links the studios and publishers they create, as the participants page
    does.
*/
class ParticipantHost : public juce::Component, public ExpandedParticipantEditor::Listener
{
public:
    explicit ParticipantHost (zarn::Rin& shownDocument) : document (shownDocument)
    {
        addAndMakeVisible (frame);
        frame.addAndMakeVisible (viewport);
        viewport.setViewedComponent (&content, false);
        setSize (1400, 1000);
    }

    ~ParticipantHost() override
    {
        viewport.setViewedComponent (nullptr, false);
    }

    void publisherCreated (zarn::Participant publisher, zarn::Participant, zarn::PublisherRef askingReference) override
    {
        append (publisher);
        ParticipantReferenceLinks::linkPublisher (publisher, askingReference);
    }

    void studioCreated (zarn::Participant studio, zarn::Role role) override
    {
        append (studio);
        ParticipantReferenceLinks::linkStudio (studio, role);
    }

    void resized() override
    {
        frame.setBounds (getLocalBounds());
        viewport.setBounds (frame.getLocalBounds());
        content.setSize (getWidth() - 20, juce::jmax (content.getHeight(), 2000));
    }

    zarn::Rin& document;
    juce::Component frame;
    juce::Viewport viewport;
    juce::Component content;

private:
    void append (const zarn::Participant& participant)
    {
        zarn::Participant added (participant);
        added.order_index = juce::String (document.participantList.size() + 1);
        document.addParticipant (added);
    }
};
} // namespace zarn::test
