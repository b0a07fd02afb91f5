#pragma once

namespace zarn
{
/**
    A one-line text box that searches a fixed list of items while the user types and offers the
    matching items in a drop-down list under it. Choosing an entry puts its text into the box
    and hands a matching item to onItemSelected. Leaving the box after typing without choosing
    empties it and calls onTextCleared.

    The drop-down is a child of the box's top-level component, built the first time it is
    needed (a page holds many boxes whose list never opens), and the text editor is made when
    the box is first clicked, tabbed into or asked for; until then the box draws its text as
    the editor would. While the drop-down shows, the box watches
    global mouse presses and wheel moves and, every 200 ms, the focus and whether this program
    is in front, and hides the drop-down when the user went elsewhere.
*/
template <typename ItemType>
class SearchableListBox : public juce::Component, public juce::KeyListener, public juce::TextEditor::Listener, private juce::Timer
{
public:
    ~SearchableListBox() override
    {
        juce::Desktop::getInstance().removeGlobalMouseListener (this);
        stopTimer();

        if (field.hasTextEditor())
        {
            field.getTextEditor().removeKeyListener (this);
            field.getTextEditor().removeListener (this);
        }

        if (popup != nullptr)
        {
            popup->setLookAndFeel (nullptr);
            popup->removeKeyListener (this);
        }
    }

    /** Called with the chosen item. */
    std::function<void (const ItemType&)> onItemSelected;

    /** Called after the box emptied itself because the focus left it without a choice. */
    std::function<void()> onTextCleared;

    /** Called when the close button is clicked. */
    std::function<void()> onCloseClicked;

    /** Searches the items and shows the matches; hides the drop-down when there are none. */
    virtual void updateResults (const juce::String& query)
    {
        juce::StringArray texts;

        for (auto& item : getItems())
            if (item.matches (query))
                texts.add (item.getDisplayText());

        showResults (texts);
    }

    void setPopupVisible (bool visible)
    {
        if (visible)
        {
            getPopup().setVisible (true);
            juce::Desktop::getInstance().addGlobalMouseListener (this);
            startTimer (200);
            positionPopup();
        }
        else
        {
            if (popup != nullptr)
                popup->setVisible (false);

            juce::Desktop::getInstance().removeGlobalMouseListener (this);
            stopTimer();
        }
    }

    bool isPopupVisible() const noexcept { return popup != nullptr && popup->isVisible(); }

    /** Places the drop-down directly below the box, as wide and (until filled) as tall as it. */
    void positionPopup()
    {
        auto& list = getPopup();

        if (auto* parent = list.getParentComponent(); parent != nullptr && parent != this)
        {
            auto area = parent->getLocalArea (this, getLocalBounds());
            list.setBounds (area.getX(), area.getBottom(), area.getWidth(), area.getHeight());
        }
        else
        {
            list.setBounds (0, getHeight(), getWidth(), getHeight());
        }
    }

    bool isItemChosen() const noexcept { return itemChosen; }

    /** The text editor, made now if the box has none yet. */
    OrvaneTextEditor& getEditor() { return field.getTextEditor(); }
    bool hasEditor() const noexcept { return field.hasTextEditor(); }
    juce::String getText() const { return field.getText(); }

    /** The drop-down, built on the first call. */
    PopupListBox& getPopup()
    {
        if (popup == nullptr)
        {
            popup = std::make_unique<PopupListBox> (this);
            popup->addKeyListener (this);
            popup->onRowSelected = [this] (const juce::String& text) { chooseEntry (text); };

            if (placed)
                placePopup();

            followLookAndFeel();
        }

        return *popup;
    }

    /** True once the drop-down has been built. */
    bool hasPopup() const noexcept { return popup != nullptr; }
    SvgButton* getCloseButton() const noexcept { return closeButton.get(); }
    /** The searched items; boxes of one fixed vocabulary share a single list. */
    const juce::Array<ItemType>& getItems() const noexcept { return *items; }

    //==============================================================================
    void mouseDown (const juce::MouseEvent& event) override
    {
        if (! isInside (event.eventComponent, this))
            setPopupVisible (false);
    }

    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails&) override
    {
        if (event.eventComponent == nullptr
            || (! isInside (event.eventComponent, this) && ! isInside (event.eventComponent, popup.get())))
            setPopupVisible (false);
    }

    void parentHierarchyChanged() override
    {
        placed = true;

        if (popup != nullptr)
        {
            placePopup();
            followLookAndFeel();
        }
    }

    void lookAndFeelChanged() override
    {
        if (popup != nullptr)
            followLookAndFeel();
    }

    /** The drop-down looks like the box. Where the component it stands in looks the same it
        takes no look of its own, so it follows the default one and keeps no theme referred to. */
    void followLookAndFeel()
    {
        auto* parent = popup->getParentComponent();
        auto& own = getLookAndFeel();
        popup->setLookAndFeel (parent == nullptr || &parent->getLookAndFeel() == &own ? nullptr : &own);
    }

    bool keyPressed (const juce::KeyPress& key) override
    {
        return keyPressed (key, this);
    }

    bool keyPressed (const juce::KeyPress& key, juce::Component* origin) override
    {
        auto plain = ! key.getModifiers().isAnyModifierKeyDown();

        if (key.getKeyCode() == juce::KeyPress::escapeKey && plain)
        {
            setPopupVisible (false);
            return true;
        }

        if (key.getKeyCode() == juce::KeyPress::downKey && plain && field.hasTextEditor() && origin == &field.getTextEditor())
        {
            if (isPopupVisible())
                popup->focusList();

            return true;
        }

        if (isInside (origin, popup.get()))
        {
            auto& editor = field.getTextEditor();
            editor.toFront (true);
            return editor.keyPressed (key);
        }

        return false;
    }

    void focusGained (FocusChangeType) override
    {
        if (field.getText().isNotEmpty())
            updateResults (field.getText());
    }

    void focusLost (FocusChangeType) override
    {
        auto* focused = juce::Component::getCurrentlyFocusedComponent();
        auto inPopup = isInside (focused, popup.get());

        if (isPopupVisible() && ! inPopup)
            setPopupVisible (false);

        if (isInside (focused, this) || inPopup || itemChosen)
            return;

        field.setText ({}, false);

        if (onTextCleared != nullptr)
            onTextCleared();
    }

    void resized() override
    {
        field.setBounds (getLocalBounds());

        if (closeButton != nullptr)
        {
            auto side = juce::jmin (getWidth(), getHeight());
            closeButton->setBounds (getWidth() - side, 0, side, getHeight());
        }

        if (isPopupVisible())
            positionPopup();
    }

    void parentSizeChanged() override
    {
        if (isPopupVisible())
            positionPopup();
    }

    void textEditorTextChanged (juce::TextEditor&) override {}
    void textEditorReturnKeyPressed (juce::TextEditor&) override {}
    void textEditorEscapeKeyPressed (juce::TextEditor&) override { focusLost (focusChangedDirectly); }
    void textEditorFocusLost (juce::TextEditor&) override { focusLost (focusChangedDirectly); }

protected:
    explicit SearchableListBox (bool withCloseButton)
    {
        addAndMakeVisible (field);

        field.onTextChange = [this] {
            itemChosen = false;
            updateResults (field.getText());
        };

        field.onEditorMade = [this] (OrvaneTextEditor& editor) {
            editor.addKeyListener (this);
            editor.addListener (this);
        };

        if (withCloseButton)
        {
            closeButton = std::make_unique<SvgButton> (getEmbeddedSvgText ("XLight.svg"),
                                                       getEmbeddedSvgText ("XLightOver.svg"),
                                                       getEmbeddedSvgText ("XLightDown.svg"));
            addAndMakeVisible (*closeButton);
            closeButton->onClick = [this] {
                if (onCloseClicked != nullptr)
                    onCloseClicked();
            };
        }
    }

    /** Shows the texts in the drop-down, or hides it when there are none. */
    void showResults (const juce::StringArray& texts)
    {
        setPopupVisible (! texts.isEmpty());

        if (! texts.isEmpty())
            popup->setItems (texts);
    }

    /** Puts the text into the editor without searching again and marks a choice as made. */
    void showChosenText (const juce::String& text)
    {
        field.setText (text, false);
        itemChosen = true;
    }

    /** Replaces the searched items by a list that may be shared with other boxes. */
    void setItems (std::shared_ptr<const juce::Array<ItemType>> newItems)
    {
        items = newItems != nullptr ? std::move (newItems) : std::make_shared<const juce::Array<ItemType>>();
    }

    bool itemChosen = false;

private:
    static bool isInside (const juce::Component* component, const juce::Component* container)
    {
        return component != nullptr && container != nullptr && (component == container || container->isParentOf (component));
    }

    /** Puts the drop-down in the top-level component, or in the box while it has no parent. */
    void placePopup()
    {
        auto* target = getParentComponent() != nullptr ? getTopLevelComponent() : static_cast<juce::Component*> (this);

        if (popup->getParentComponent() != target)
        {
            popup->setVisible (false);
            target->addChildComponent (*popup);
        }
    }

    void chooseEntry (const juce::String& text)
    {
        showChosenText (text);
        setPopupVisible (false);

        if (onItemSelected != nullptr)
        {
            ItemType item;
            item.setFromText (text);
            onItemSelected (item);
        }
    }

    void timerCallback() override
    {
        if (! juce::Process::isForegroundProcess())
            setPopupVisible (false);

        auto* focused = juce::Component::getCurrentlyFocusedComponent();

        if (! isInside (focused, this) && ! (isPopupVisible() && isInside (focused, popup.get())))
            setPopupVisible (false);
    }

    std::shared_ptr<const juce::Array<ItemType>> items = std::make_shared<const juce::Array<ItemType>>();
    EditorOnDemand<OrvaneTextEditor> field;
    std::unique_ptr<PopupListBox> popup;
    std::unique_ptr<SvgButton> closeButton;
    bool placed = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SearchableListBox)
};
} // namespace zarn
