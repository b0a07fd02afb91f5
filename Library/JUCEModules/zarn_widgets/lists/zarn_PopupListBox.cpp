/*
 * Shows a set of texts as rows and reports the one picked by click or Return through
 * onRowSelected. setItems stores the texts, which the inner list box then reads back through the
 * model methods. Key presses reach the popup as listener of the list box or directly, and both
 * ways end in the same handler, which passes a plain Backspace to the owner.
 */
namespace zarn
{
namespace
{
bool isPlainBackspace (const juce::KeyPress& key)
{
    return key.getKeyCode() == juce::KeyPress::backspaceKey && ! key.getModifiers().isAnyModifierKeyDown();
}
} // namespace

PopupListBox::PopupListBox (juce::KeyListener* ownerToUse)
    : owner (ownerToUse)
{
    addAndMakeVisible (listBox);
    listBox.setModel (this);
    listBox.updateContent();
    // A key listener is asked before the component itself, so Backspace arrives here before the
    // list box can take it as its delete key.
    listBox.addKeyListener (this);

    setAlwaysOnTop (true);
    setOpaque (true);
}

PopupListBox::~PopupListBox()
{
    // The list box outlives this body as a member, so it must drop the popup as listener and model
    // first.
    listBox.removeKeyListener (this);
    listBox.setModel (nullptr);
}

void PopupListBox::setItems (const juce::StringArray& newRows)
{
    rows = newRows;
    listBox.updateContent();
    updateSize();
}

void PopupListBox::updateSize()
{
    // With rows 22 pixels high, 3 rows give 66, 40 rows give 220 and no rows give 0.
    setSize (getWidth(), juce::jmin (maxVisibleRows, rows.size()) * listBox.getRowHeight());
}

void PopupListBox::focusList()
{
    // As toFront does: only a list on the screen can take the keyboard focus.
    toFront (true);

    if (listBox.isShowing())
        listBox.grabKeyboardFocus();

    // With row 0 selected, Return picks the first entry at once.
    listBox.selectRow (0, false, true);
}

void PopupListBox::paint (juce::Graphics& g)
{
    g.fillAll (listBox.findColour (juce::ListBox::backgroundColourId));
}

void PopupListBox::paintOverChildren (juce::Graphics& g)
{
    g.setColour (listBox.findColour (juce::ListBox::outlineColourId));
    g.drawRect (getLocalBounds(), 1);
}

bool PopupListBox::keyPressed (const juce::KeyPress& key)
{
    return keyPressed (key, this);
}

bool PopupListBox::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    // Passing the popup as the origin lets SearchableListBox see that the key came from its list
    // and send it to the editor.
    if (isPlainBackspace (key) && owner != nullptr)
        return owner->keyPressed (key, this);

    return false;
}

void PopupListBox::resized()
{
    listBox.setBounds (getLocalBounds());
}

int PopupListBox::getNumRows()
{
    return rows.size();
}

void PopupListBox::paintListBoxItem (int rowNumber, juce::Graphics& g, int width, int height, bool rowIsSelected)
{
    // The list box may ask for rows past the last one when it is taller than its content.
    if (! juce::isPositiveAndBelow (rowNumber, rows.size()))
        return;

    g.fillAll (rowIsSelected ? Palette::accentPurple : listBox.findColour (juce::ListBox::backgroundColourId));

    g.setColour (listBox.findColour (juce::ListBox::textColourId));
    g.setFont (getLookAndFeel().getAlertWindowMessageFont());
    ReadingOrder::drawText (g, rows[rowNumber], juce::Rectangle<int> (3, 3, width - 6, height - 6), juce::Justification::left, true);
}

void PopupListBox::rowChosen (int row)
{
    if (onRowSelected != nullptr)
        onRowSelected (rows[row]);
}

void PopupListBox::listBoxItemClicked (int row, const juce::MouseEvent&)
{
    rowChosen (row);
}

void PopupListBox::returnKeyPressed (int lastRowSelected)
{
    rowChosen (lastRowSelected);
}
} // namespace zarn
