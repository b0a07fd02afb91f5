/*
 * Compares the combo box text made by our themes with the one JUCE makes itself, to prove that
 * leaving the editor colours out of the label changes nothing a user sees. Boxes are made in pairs
 * by the same function and differ only in the theme of their parent. Properties, painted pixels,
 * key handling and, for editable boxes, the open text editor are compared side by side.
 */
#include "zarn_WidgetTestSupport.h"

namespace zarn::test
{
namespace
{
/** The theme with the text label juce::ComboBox gets from juce itself. */
template <typename Theme>
class JuceTextTheme : public Theme
{
public:
    juce::Label* createComboBoxTextBox (juce::ComboBox& box) override
    {
        // The qualified call goes straight to JUCE's version and passes over an override in Theme;
        // the rest of the theme stays in force.
        return juce::LookAndFeel_V4::createComboBoxTextBox (box);
    }
};

// Relies on the text being the first child of the box. Fetch it again after anything that makes
// the box rebuild its text, such as a colour change.
juce::Label& textOf (juce::ComboBox& box)
{
    auto* label = dynamic_cast<juce::Label*> (box.getChildComponent (0));
    jassert (label != nullptr);
    return *label;
}

// The colours an open editor uses, which our label must not hold itself but the editor must still
// show.
const int editorColourIds[] = { juce::TextEditor::textColourId, juce::TextEditor::backgroundColourId,
                                juce::TextEditor::highlightColourId, juce::TextEditor::outlineColourId,
                                juce::TextEditor::focusedOutlineColourId };

/** A box of one kind, placed in a parent of its own with the theme given. */
struct PlacedBox
{
    PlacedBox (juce::LookAndFeel& theme, const std::function<std::unique_ptr<juce::ComboBox>()>& make)
        : box (make())
    {
        // Set on the parent before the box is added, so the box finds the theme through its
        // parent.
        parent.setLookAndFeel (&theme);
        parent.setSize (300, 40);
        parent.addAndMakeVisible (*box);
        box->setBounds (10, 5, 200, 30);
    }

    // The box goes first, while the theme is still set; dropping the theme earlier would make the
    // box rebuild its text with another one. The parent must then let go of the theme, which may
    // be destroyed only when no component uses it.
    ~PlacedBox()
    {
        box = nullptr;
        parent.setLookAndFeel (nullptr);

        if (parent.isOnDesktop())
            parent.removeFromDesktop();
    }

    /** Puts the box in a window on screen, where its editor can take the focus as a user's would. */
    void putOnScreen()
    {
        parent.addToDesktop (0);
        parent.setVisible (true);
    }

    juce::Component parent;
    std::unique_ptr<juce::ComboBox> box;
};

// Both editors must be open. They are looked at through findColour, so a colour counts the same
// whether it is set on the editor or comes from the theme.
void expectSameEditor (juce::TextEditor& lean, juce::TextEditor& juceMade)
{
    for (const auto id : editorColourIds)
        EXPECT_EQ (lean.findColour (id), juceMade.findColour (id)) << "editor colour " << id;

    EXPECT_EQ (lean.getFont(), juceMade.getFont());
    EXPECT_EQ (lean.getText(), juceMade.getText());
}
} // namespace

TEST (ComboBoxText, LooksAndBehavesAsJuceMakesItWithoutTheEditorColours)
{
    // The themes are declared ahead of the boxes and so outlive them.
    LightTheme light;
    JuceTextTheme<LightTheme> juceLight;
    DarkTheme dark;
    JuceTextTheme<DarkTheme> juceDark;

    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<juce::ComboBox>()> make;
    };

    // Takes a box of any kind and returns it as the base type. The second item is chosen silently,
    // which leaves the first one free for the up key to move to.
    const auto withItems = [] (auto box) {
        box->addItem ("One", 1);
        box->addItem ("Two", 2);
        box->setSelectedId (2, juce::dontSendNotification);
        return std::unique_ptr<juce::ComboBox> (std::move (box));
    };

    // The rows hold functions and not boxes, because each run needs two separate but equal boxes.
    const Case cases[] = {
        { "juce box", [&] { return withItems (std::make_unique<juce::ComboBox>()); } },
        { "hint shown", [] { return std::unique_ptr<juce::ComboBox> (std::make_unique<ComboBox> ("DD")); } },
        { "our box with a choice", [&] { return withItems (std::make_unique<ComboBox> ("Pick")); } },
        { "reset item", [&] { return withItems (std::make_unique<ResettableComboBox>()); } },
        { "own text colour",
          [&] {
              // Sets one colour of the box and one of its editor, so that a colour given by the
              // user is seen to reach both.
              auto box = withItems (std::make_unique<ComboBox>());
              box->setColour (juce::ComboBox::textColourId, juce::Colours::red);
              box->setColour (juce::TextEditor::highlightColourId, juce::Colours::green);
              return box;
          } },
        { "centred, with a tooltip",
          [&] {
              auto box = withItems (std::make_unique<ComboBox>());
              box->setJustificationType (juce::Justification::centred);
              box->setTooltip ("Tip");
              return box;
          } },
        { "disabled",
          [&] {
              auto box = withItems (std::make_unique<ComboBox>());
              box->setEnabled (false);
              return box;
          } },
        { "editable",
          [&] {
              auto box = withItems (std::make_unique<ComboBox>());
              box->setEditableText (true);
              return box;
          } },
        { "editable with editing colours",
          [&] {
              auto box = withItems (std::make_unique<ComboBox>());
              box->setEditableText (true);
              textOf (*box).setColour (juce::Label::textWhenEditingColourId, juce::Colours::blue);
              textOf (*box).setColour (juce::Label::backgroundWhenEditingColourId, juce::Colours::yellow);
              return box;
          } },
    };

    // Nine kinds of box under two themes make 18 runs.
    for (const auto& [theme, juceTheme] : { std::pair<juce::LookAndFeel*, juce::LookAndFeel*> { &light, &juceLight },
                                            std::pair<juce::LookAndFeel*, juce::LookAndFeel*> { &dark, &juceDark } })
        for (const auto& c : cases)
        {
            SCOPED_TRACE (juce::String (c.name) + (theme == &dark ? ", dark" : ", light"));
            PlacedBox lean (*theme, c.make);
            PlacedBox juceMade (*juceTheme, c.make);
            auto& leanText = textOf (*lean.box);
            auto& juceText = textOf (*juceMade.box);

            // This is the one intended difference from JUCE's label; everything after it has to be
            // equal.
            for (const auto id : editorColourIds)
                EXPECT_FALSE (leanText.isColourSpecified (id)) << "the text holds no editor colour " << id;

            EXPECT_EQ (leanText.getText(), juceText.getText());
            EXPECT_EQ (leanText.getFont(), juceText.getFont());
            EXPECT_EQ (leanText.getBounds(), juceText.getBounds());
            EXPECT_EQ (leanText.getJustificationType().getFlags(), juceText.getJustificationType().getFlags());
            EXPECT_EQ (leanText.getTooltip(), juceText.getTooltip());
            EXPECT_EQ (leanText.findColour (juce::Label::textColourId), juceText.findColour (juce::Label::textColourId));
            EXPECT_EQ (leanText.findColour (juce::Label::backgroundColourId),
                       juceText.findColour (juce::Label::backgroundColourId));
            EXPECT_EQ (leanText.isEditable(), juceText.isEditable());
            EXPECT_EQ (leanText.isAccessible(), juceText.isAccessible());
            EXPECT_EQ (lean.box->getWantsKeyboardFocus(), juceMade.box->getWantsKeyboardFocus());
            EXPECT_EQ (lean.box->isTextEditable(), juceMade.box->isTextEditable());

            // The parent is painted, so the picture also shows where the box sits in it.
            const auto leanPicture = paintComponent (lean.parent);
            const auto jucePicture = paintComponent (juceMade.parent);
            auto samePixels = true;

            // Both loops stop at the first pixel that differs.
            for (int y = 0; y < leanPicture.getHeight() && samePixels; ++y)
                for (int x = 0; x < leanPicture.getWidth() && samePixels; ++x)
                    samePixels = leanPicture.getPixelAt (x, y) == jucePicture.getPixelAt (x, y);

            EXPECT_TRUE (samePixels) << "the box paints as with juce's text";

            // A key moves the choice alike in both.
            lean.box->keyPressed (juce::KeyPress (juce::KeyPress::upKey));
            // The up key moves the choice from "Two" to "One" in the boxes that have items.
            juceMade.box->keyPressed (juce::KeyPress (juce::KeyPress::upKey));
            EXPECT_EQ (lean.box->getText(), juceMade.box->getText());

            if (lean.box->isTextEditable())
            {
                // The box needs a window on screen before its editor opens, since the editor takes
                // the keyboard focus.
                lean.putOnScreen();
                juceMade.putOnScreen();
                lean.box->showEditor();
                juceMade.box->showEditor();
                auto* leanEditor = leanText.getCurrentTextEditor();
                auto* juceEditor = juceText.getCurrentTextEditor();
                ASSERT_NE (leanEditor, nullptr);
                ASSERT_NE (juceEditor, nullptr);
                expectSameEditor (*leanEditor, *juceEditor);
                // Passing true discards what the editor holds, so closing it changes no text.
                leanText.hideEditor (true);
                juceText.hideEditor (true);
            }
        }
}

// Covers the order in which the colour is set first and the box becomes editable afterwards, so
// the label starts out as one that cannot be edited.
TEST_F (LightThemeTest, ComboBoxMadeEditableLaterEditsAsJuceMakesIt)
{
    JuceTextTheme<LightTheme> juceTheme;
    const auto make = [] {
        auto box = std::make_unique<ComboBox>();
        box->addItem ("One", 1);
        box->setSelectedId (1, juce::dontSendNotification);
        return std::unique_ptr<juce::ComboBox> (std::move (box));
    };

    PlacedBox lean (theme, make);
    PlacedBox juceMade (juceTheme, make);

    // A colour change rebuilds the text; a later change of editability keeps what it was given.
    for (auto* placed : { &lean, &juceMade })
    {
        placed->box->setColour (juce::TextEditor::highlightColourId, juce::Colours::purple);
        placed->box->setEditableText (true);
        placed->putOnScreen();
        placed->box->showEditor();
    }

    // The text is fetched only now, because the colour change in the loop replaced the earlier
    // label.
    auto* leanEditor = textOf (*lean.box).getCurrentTextEditor();
    auto* juceEditor = textOf (*juceMade.box).getCurrentTextEditor();
    ASSERT_NE (leanEditor, nullptr);
    ASSERT_NE (juceEditor, nullptr);
    expectSameEditor (*leanEditor, *juceEditor);
    // Equal editors are not proof enough, as both could have lost the colour; this checks that the
    // chosen one arrived.
    EXPECT_EQ (leanEditor->findColour (juce::TextEditor::highlightColourId), juce::Colours::purple);
}
} // namespace zarn::test
