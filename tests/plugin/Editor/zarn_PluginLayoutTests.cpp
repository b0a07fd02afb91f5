#include "zarn_PluginLayoutChecks.h"
#include "zarn_PluginScreenSteps.h"
#include "zarn_ScriptedPrompts.h"
#include "zarn_TestSupport.h"
#include "zarn_TextFit.h"

#include "Account/zarn_ExportSendComponent.h"
#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"
#include "Credits/Model/zarn_StudioRoleSave.h"
#include "Credits/Parts/zarn_CreditScreenPopup.h"
#include "Editor/zarn_OrvaneAudioProcessorEditor.h"
#include "Frame/zarn_ScreenBases.h"
#include "Frame/zarn_ScreenLookAndFeels.h"
#include "Processor/zarn_OrvaneAudioProcessor.h"
#include "Processor/zarn_StateIds.h"

#include <gtest/gtest.h>

namespace
{
using namespace CreditIds;
using zarn::test::runPostedMessages;
using namespace zarn::test::screens;

// Texts a user may well enter, longer than their boxes: shown whole or cut with an ellipsis.
const juce::StringArray longTexts { "The Extraordinarily Long Title of a Late Night Song",
                                    "The Remarkably Long Named Orchestra and Friends",
                                    "Alexandra Montgomery-Whitfield the Third",
                                    "Alexandra Josephine Montgomery-Whitfield",
                                    "Northern Lights Music Publishing Limited",
                                    "Saint John's Wood Recording Studios Two",
                                    "Flat 4, 27 Wellington Road, Second Floor" };

/** Captions are drawn at least this high (the smallest of the pages' captions). */
constexpr float readableHeight = 20.0f;

/** Whether the part is a panel that slides up over its page and runs on below the window's
    bottom edge, as a sheet does: what it holds is checked inside it. */
bool isSheet (juce::Component& part)
{
    return dynamic_cast<ExportSendPopupComponent*> (&part) != nullptr || dynamic_cast<CreditScreenPopup*> (&part) != nullptr;
}

/** Where the part shows when its page opens it: a popup over the whole page, a sheet slid up
    from the bottom; empty for what is no popup. */
juce::Rectangle<int> popupBounds (juce::Component& part, juce::Component& page)
{
    if (dynamic_cast<PopupBaseComponent*> (&part) != nullptr)
        return page.getLocalBounds();

    if (isSheet (part))
        return { 38, 397, 375, 318 };

    return {};
}

/** The drop-down lists drawn by the pages' look whose text runs under their arrow. */
juce::StringArray findTextOverArrows (juce::Component& root)
{
    juce::StringArray found;

    std::function<void (juce::Component&)> visit = [&] (juce::Component& c) {
        if (! c.isVisible())
            return;

        if (auto* box = dynamic_cast<juce::ComboBox*> (&c); box != nullptr && dynamic_cast<ComboBoxLAF*> (&box->getLookAndFeel()) != nullptr)
            for (auto* child : box->getChildren())
                if (auto* label = dynamic_cast<juce::Label*> (child))
                    if (label->getRight() > ComboBoxLAF::arrowBounds (box->getWidth(), box->getHeight()).getX())
                        found.add ("the text of the list \"" + box->getText() + "\" " + box->getBounds().toString() + " runs under its arrow");

        for (auto* child : c.getChildren())
            visit (*child);
    };

    visit (root);
    return found;
}

/** The editor over a project whose texts are as long as a user may make them: the current
    credit has a long name, a role at a studio with a long name, a publisher with a long name
    and union details. */
struct LayoutTest : public ::testing::Test
{
    LayoutTest()
    {
        auto& root = processor.getState();
        auto group = root.getChildWithName (StateIds::CreditGroup);
        group.setProperty (StateIds::song, longTexts[0], nullptr);
        group.setProperty (StateIds::artist, longTexts[1], nullptr);

        auto credit = CreditTree::addCredit (root);
        auto roles = credit.getChildWithName (RolesComponent);
        roles.setProperty (nameToAppear, longTexts[2], nullptr);
        roles.setProperty (nameLegal, longTexts[3], nullptr);
        roles.setProperty (isFeatureArtist, "No", nullptr);

        auto studio = CreditTree::createStudio (longTexts[5], "United Kingdom");
        root.getChildWithName (StateIds::StudioGroup).appendChild (studio, nullptr);

        juce::ValueTree entry (StudioRolesComponent);
        entry.setProperty (studioId, studio[studioId], nullptr);
        juce::ValueTree session ("Mixing");
        StudioRoleSave::writeRoles (session, { "Additional Mixing Engineer", "Assistant Mastering Engineer", "Vocals" }, nullptr);
        juce::ValueTree list (RolesList);
        list.appendChild (session, nullptr);
        entry.appendChild (list, nullptr);
        roles.appendChild (entry, nullptr);
        roles.setProperty (currentStudioId, studio[studioId], nullptr);
        roles.setProperty (currentSessionType, "Mixing", nullptr);

        auto union_ = credit.getChildWithName (UnionInfo);
        union_.setProperty (address, longTexts[6], nullptr);
        union_.setProperty (city, "Manchester", nullptr);
        union_.setProperty (country, "United Kingdom", nullptr);

        auto writer = credit.getChildWithName (SongWriterComponent);
        juce::ValueTree publisher ("Publisher0");
        publisher.setProperty (publisherName, longTexts[4], nullptr);
        publisher.setProperty (pro, "ASCAP", nullptr);
        publisher.setProperty (split, 33.33, nullptr);
        writer.appendChild (publisher, nullptr);

        editor = std::make_unique<OrvaneAudioProcessorEditor> (processor, root, processor.getCreditUndoManager(),
                                                               processor.getPageUndoManager(), prompts);
        window.setContentNonOwned (editor.get(), true);
        window.setVisible (true);
        runPostedMessages();
    }

    ~LayoutTest() override
    {
        window.clearContentComponent();
        editor.reset();
    }

    /** Shows the screen alone over the whole editor. */
    juce::Component& showAlone (const juce::String& id)
    {
        for (auto* child : editor->getChildren())
            child->setVisible (false);

        auto* screen = editor->findChildWithID (id);
        screen->setBounds (editor->getLocalBounds());
        screen->setVisible (true);
        runPostedMessages();
        return *screen;
    }

    /** What the checks find below the root as it is now; the texts of the user's data may be
        cut, with an ellipsis. */
    static juce::StringArray problemsIn (juce::Component& root)
    {
        juce::StringArray found;

        for (const auto& problem : zarn::test::findTextThatDoesNotFit (root))
        {
            bool userText = false;

            for (const auto& text : longTexts)
                userText = userText || problem.contains (text);

            if (! userText)
                found.add (problem);
        }

        found.addArray (findCutOrSmallText (root, readableHeight));
        found.addArray (findOverlappingControls (root));
        found.addArray (findTextOverArrows (root));
        return found;
    }

    OrvaneAudioProcessor processor;
    zarn::test::ScriptedPrompts prompts;
    std::unique_ptr<OrvaneAudioProcessorEditor> editor;
    juce::DocumentWindow window { "layout", juce::Colours::black, 0, true };
};

// Every screen of the editor at 451 x 700, alone and with each of its popups open, with long
// texts filled in: every text reads whole (or, for what the user typed, is cut with an
// ellipsis), nothing is drawn too small to read, and no control overlaps another or the edge.
TEST_F (LayoutTest, EveryScreenAndPopupAtTheWindowSizeReadsWholeWithNothingOverlapping)
{
    ASSERT_EQ (editor->getWidth(), 451);
    ASSERT_EQ (editor->getHeight(), 700);

    const auto shots = shotsFolder ("layout");
    juce::StringArray found;

    for (auto* child : editor->getChildren())
    {
        const auto id = child->getComponentID();

        if (id.isEmpty())
            continue;

        auto& screen = showAlone (id);

        for (const auto& problem : problemsIn (*editor))
            found.add (id + ": " + problem);

        saveShot (*editor, shots, id);

        // The popups a page opens over itself.
        for (auto* part : screen.getChildren())
        {
            const auto bounds = popupBounds (*part, screen);

            if (bounds.isEmpty())
                continue;

            const auto before = part->getBounds();
            const auto wasVisible = part->isVisible();
            part->setBounds (bounds);
            part->setVisible (true);
            runPostedMessages();

            const auto where = id + " > " + typeid (*part).name() + ": ";

            if (isSheet (*part))
            {
                for (const auto& problem : findOverlappingControls (*part))
                    found.add (where + problem);

                for (auto* inside : part->getChildren())
                    for (const auto& problem : problemsIn (*inside))
                        found.add (where + problem);
            }
            else
            {
                for (const auto& problem : problemsIn (*editor))
                    found.add (where + problem);
            }

            saveShot (*editor, shots, id + "-" + typeid (*part).name());
            part->setVisible (wasVisible);
            part->setBounds (before);
        }
    }

    EXPECT_TRUE (found.isEmpty()) << found.joinIntoString ("\n");
}
/** The shown label below the root with this text, or nullptr. */
juce::Label* findShownLabel (juce::Component& root, const juce::String& text)
{
    for (auto* child : root.getChildren())
    {
        if (auto* label = dynamic_cast<juce::Label*> (child); label != nullptr && label->isShowing() && label->getText() == text)
            return label;

        if (auto* found = findShownLabel (*child, text))
            return found;
    }

    return nullptr;
}

// The pages' captions are drawn as text, which the walk above reads, at a readable size: none
// of them is lettering inside a picture.
TEST_F (LayoutTest, CaptionsAreTextAtAReadableSize)
{
    const std::pair<const char*, const char*> captions[] = {
        { "AddCreditScreenSearchComponent", "OR" },
        { "AddCreditScreenSearchComponent", "SCAN YOUR MEMBER CARD NOW" },
        { "AddStudioRolesComponent", "CREDIT'S RECORDING ROLES?" },
        { "AddStudioRolesComponent", "AT WHICH STUDIO?" },
        { "AddStudioRolesComponent", "COUNTRY WHERE STUDIO IS LOCATED?" },
    };

    for (const auto& [page, text] : captions)
    {
        SCOPED_TRACE (juce::String (page) + ": " + text);
        auto* label = findShownLabel (showAlone (page), text);
        ASSERT_NE (label, nullptr);
        EXPECT_GE (label->getLookAndFeel().getLabelFont (*label).getHeight(), readableHeight);
    }
}
} // namespace
