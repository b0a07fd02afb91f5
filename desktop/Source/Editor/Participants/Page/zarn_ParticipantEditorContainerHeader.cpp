/*
 * Implements the bar above the participants page, with its four buttons and its filter box. Clicks
 * go to the page or the list manager, while a choice in the box is written as text into a tree
 * property, where the page's listener finds it. The bar listens to the same tree to switch the
 * import button on and off. One function works out the whole geometry, both to answer how high the
 * bar must be at a given width and to place its children in resized(), so the two cannot disagree
 * about the number of rows.
 */
#include "zarn_ParticipantEditorContainer.h"

#include "Editor/zarn_EditorContentComponent.h"
#include "Editor/zarn_EditorIdentifiers.h"

namespace
{
constexpr int headerInset = 17;
constexpr int addWidth = 210;
constexpr int importWidth = 200;
constexpr int buttonGap = 25;
constexpr int expandWidth = 160;
constexpr int collapseWidth = 160;
constexpr int filterArea = 225;
constexpr int filterWidth = 200;
constexpr int filterY = 19;
constexpr int filterTextRoom = 48; // the arrow's 30 px, the text's borders, the glow's frame
constexpr int secondRowHeight = 58;
constexpr int iconWidth = 50;

const char* const filterItems[] = { "Engineer", "Production", "Organization", "Contributor", "Studio", "",
                                    "Performer", "Writer + Publisher", "Engineer + Studio", "",
                                    "Sort A-Z", "Sort Z-A" };

// The drawings carry $C wherever a colour belongs, so one shape serves for several colours.
juce::String icon (const juce::String& body, const juce::String& colour)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\" width=\"24\" height=\"24\">"
        + body.replace ("$C", colour) + "</svg>";
}

/** The header's drawings: a plus in a ring, a tray with an arrow into it, and chevrons apart
    and together. */
juce::String headerIcon (const juce::String& name, const juce::String& colour)
{
    const juce::String line = " stroke=\"$C\" stroke-width=\"1.8\" stroke-linecap=\"round\" stroke-linejoin=\"round\" fill=\"none\"";

    if (name == "add")
        return icon ("<circle cx=\"12\" cy=\"12\" r=\"9\"" + line + "/><path d=\"M12 7.5 V16.5 M7.5 12 H16.5\"" + line + "/>", colour);

    if (name == "import")
        return icon ("<path d=\"M4 14 V19 H20 V14 M12 4 V14 M8 10 L12 14 L16 10\"" + line + "/>", colour);

    if (name == "expand")
        return icon ("<path d=\"M7 9 L12 4 L17 9 M7 15 L12 20 L17 15\"" + line + "/>", colour);

    // Reached for "collapse", and for a name that none of the tests above knows.
    return icon ("<path d=\"M7 4 L12 9 L17 4 M7 20 L12 15 L17 20\"" + line + "/>", colour);
}

std::unique_ptr<zarn::SvgWithLabel> makeButton (const juce::String& caption, const juce::String& iconName)
{
    // The same drawing three times, in a different shade for each of the button's icon arguments.
    return std::make_unique<zarn::SvgWithLabel> (caption, headerIcon (iconName, "#8500D1"), headerIcon (iconName, "#A43BE8"),
                                                 headerIcon (iconName, "#5E0094"), iconWidth);
}
} // namespace

void ParticipantEditorContainer::HeaderComponent::Theme::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int,
                                                                       int, int, juce::ComboBox& box)
{
    g.setColour (box.findColour (juce::ComboBox::backgroundColourId));
    g.fillRect (0, 0, width, height);
    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    g.drawRect (0, 0, width, height, 1);

    // The chevron hangs on the right edge and ignores the button rectangle passed in. In a box of
    // 200 by 36 it runs from (173, 16) down to (180, 21) and up to (187, 16).
    const auto middle = (float) (height / 2);
    juce::Path chevron;
    chevron.startNewSubPath ((float) width - 27.0f, middle - 2.0f);
    chevron.lineTo ((float) width - 20.0f, middle + 3.0f);
    chevron.lineTo ((float) width - 13.0f, middle - 2.0f);
    g.setColour (box.findColour (juce::ComboBox::arrowColourId).withAlpha (box.isEnabled() ? 0.9f : 0.2f));
    g.strokePath (chevron, juce::PathStrokeType (2.0f));
}

ParticipantEditorContainer::HeaderComponent::HeaderComponent (ParticipantEditorContainer& participantsPage,
                                                              ParticipantListManager& manager, EditorRin& shownRin)
    : page (participantsPage),
      listManager (manager),
      editorRin (shownRin),
      addButton (makeButton ("Add Participant", "add")),
      importButton (makeButton ("Import Participants", "import")),
      expandAllButton (makeButton ("Expand All", "expand")),
      collapseAllButton (makeButton ("Collapse All", "collapse")),
      filterBox (std::make_unique<zarn::GlowingComboBox<zarn::ResettableComboBox>> ("View All"))
{
    for (auto* button : { addButton.get(), importButton.get(), expandAllButton.get(), collapseAllButton.get() })
        addAndMakeVisible (*button);

    addButton->onClick = [this] { page.showNewParticipantWizard(); };
    importButton->onClick = [this] { listManager.importParticipantsFromRinFile(); };
    expandAllButton->onClick = [this] { listManager.setAllCollapsed (false); };
    collapseAllButton->onClick = [this] { listManager.setAllCollapsed (true); };

    auto& box = filterBox->component;
    // JUCE reserves id 0 for "nothing selected", which writeFilter() relies on. Separators take no
    // id, so "Engineer" gets 2, "Studio" 6, "Performer" 7 and "Sort Z-A" 11.
    int id = 2;

    for (const auto* item : filterItems)
    {
        if (*item == 0)
            box.addSeparator();
        else
            box.addItem (item, id++);
    }

    box.setTextWhenNothingSelected ("Filter roles");
    box.setLookAndFeel (&theme);
    box.onChange = [this] { writeFilter(); };
    addAndMakeVisible (*filterBox);

    editorRin.tree.addListener (this);
    // The listener reports later changes only, so the button's first state is set here.
    updateImportButton();
}

ParticipantEditorContainer::HeaderComponent::~HeaderComponent()
{
    editorRin.tree.removeListener (this);
    // The theme is a member of this header, so the box must let go of it before both are
    // destroyed.
    filterBox->component.setLookAndFeel (nullptr);
}

void ParticipantEditorContainer::HeaderComponent::writeFilter()
{
    auto& box = filterBox->component;
    // The property holds the caption, not the id, so renaming an item changes what the page's
    // listener receives. With nothing selected the filter is cleared.
    editorRin.participantRoleFilter = box.getSelectedId() == 0 ? juce::String() : box.getText();
}

void ParticipantEditorContainer::HeaderComponent::updateImportButton()
{
    // A sort choice disables the import as well, because it is stored in the filter's property.
    importButton->setEnabled (editorRin.participantRoleFilter.get().isEmpty() && editorRin.participantSearchTerm.get().isEmpty());
}

void ParticipantEditorContainer::HeaderComponent::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    if (tree == editorRin.tree && (property == EditorIDs::participant_role_filter || property == EditorIDs::participant_search_term))
        updateImportButton();
}

void ParticipantEditorContainer::HeaderComponent::visibilityChanged()
{
    // A filter cleared in the tree while the page was hidden comes back.
    if (isVisible() && filterBox->component.getSelectedId() != 0)
        writeFilter();
}

void ParticipantEditorContainer::HeaderComponent::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::white);
    g.setColour (zarn::Palette::lightGrey);
    g.drawRect (getLocalBounds(), 1);
    g.fillRect (divider);
}

// Computes rectangles without moving a component, so it can be called for a width the bar does not
// have yet. The resulting height depends on the width alone; the height passed in affects only how
// a single row is placed.
ParticipantEditorContainer::HeaderComponent::Layout ParticipantEditorContainer::HeaderComponent::layOut (int width, int height)
{
    // From the right: add, import, a gap with the divider, expand, collapse.
    zarn::SvgWithLabel* const buttons[] = { addButton.get(), importButton.get(), expandAllButton.get(), collapseAllButton.get() };
    const int fixedWidths[] = { addWidth, importWidth, expandWidth, collapseWidth };
    int narrowest[4], widest[4], sumNarrowest = 0, sumWidest = 0;

    for (size_t i = 0; i < 4; ++i)
    {
        narrowest[i] = buttons[i]->getWidthToShowCaption();
        // A caption that needs more than its fixed width raises the upper limit, so narrowest
        // never exceeds widest.
        widest[i] = juce::jmax (fixedWidths[i], narrowest[i]);
        sumNarrowest += narrowest[i];
        sumWidest += widest[i];
    }

    auto& box = filterBox->component;
    // Measured on the text shown while nothing is selected, so choosing an item does not change
    // the number of rows.
    const auto filterNeed = (int) std::ceil (box.getLookAndFeel().getComboBoxFont (box).getStringWidthFloat (box.getTextWhenNothingSelected()))
        + filterTextRoom;
    // On a very narrow bar the inset shrinks with it: a width of 20 gives an inset of 10 and an
    // inner width of 0.
    const auto inset = juce::jmin (headerInset, width / 2);
    const auto inner = juce::jmax (0, width - 2 * inset);
    // If the captions need 560 in all and the filter 130, one row takes 560 + 25 + 130 = 715 of
    // inner width, so a bar at least 749 wide.
    const auto oneRow = inner - buttonGap - filterNeed >= sumNarrowest;

    Layout layout;
    layout.height = oneRow ? EditorContentComponent::headerHeight : EditorContentComponent::headerHeight + secondRowHeight;

    // Buttons narrow toward their captions only as far as the room asks.
    const auto widthOf = [&] (size_t i, int room) {
        if (room >= sumWidest - sumNarrowest)
            return widest[i];

        // Each button gets a share of the room in proportion to its own slack. With limits of 120
        // and 210, a total slack of 180 and a room of 90, it becomes 120 + 90 * 90 / 180 = 165.
        // Multiplying before dividing keeps the integer division from losing the share.
        return narrowest[i] + juce::jmax (0, room) * (widest[i] - narrowest[i]) / (sumWidest - sumNarrowest);
    };

    const auto placeFilter = [&] (juce::Rectangle<int> row) {
        const auto boxArea = row.removeFromLeft (juce::jmin (filterArea, row.getWidth()));
        const auto boxWidth = juce::jmin (boxArea.getWidth(), filterWidth);
        // The box sits at the right end of its strip, 25 px in from the left when there is room
        // for both widths. It starts 19 - 17 = 2 px below the row's top and is 4 px lower than the
        // row, which centres it.
        layout.filter = { boxArea.getRight() - boxWidth, row.getY() + filterY - headerInset, boxWidth, juce::jmax (0, row.getHeight() - 4) };
    };

    if (oneRow)
    {
        auto area = juce::Rectangle<int> (width, height).reduced (inset, juce::jmin (headerInset, height / 2));
        // What is left once the captions, the gap and the filter have their minimum; the test for
        // one row keeps it from being negative.
        const auto spare = inner - buttonGap - filterNeed - sumNarrowest;

        for (size_t i = 0; i < 4; ++i)
        {
            // Each button is cut from the right end of what remains, so the order of the array is
            // the order from right to left, and the filter gets the rest.
            layout.buttons[i] = area.removeFromRight (juce::jmin (widthOf (i, spare), area.getWidth()));

            if (i == 1)
                layout.divider = { area.removeFromRight (juce::jmin (buttonGap, area.getWidth())).getCentreX() - 1, 10, 2,
                                   juce::jmax (0, height - 20) };
        }

        placeFilter (area);
        return layout;
    }

    // Two rows with a line between them.
    auto top = juce::Rectangle<int> (inset, headerInset, inner, EditorContentComponent::headerHeight - 2 * headerInset);
    auto bottom = top.translated (0, secondRowHeight);
    // The rows share out their room separately, and no gap is deducted since the divider lies
    // between them here.
    const auto topRoom = inner - narrowest[0] - narrowest[1];
    const auto bottomRoom = inner - filterNeed - narrowest[2] - narrowest[3];

    for (size_t i = 0; i < 4; ++i)
    {
        auto& row = i < 2 ? top : bottom;
        layout.buttons[i] = row.removeFromRight (juce::jmin (widthOf (i, i < 2 ? topRoom : bottomRoom), row.getWidth()));
    }

    placeFilter (bottom);
    // Halfway between the centres of the two rows, less 1 so that the 2 px line is centred there.
    layout.divider = { 10, (EditorContentComponent::headerHeight + secondRowHeight) / 2 - 1, juce::jmax (0, width - 20), 2 };
    return layout;
}

int ParticipantEditorContainer::HeaderComponent::getHeightForWidth (int width)
{
    // The height passed in is a placeholder for the calculation, as only the resulting height is
    // used.
    return layOut (width, EditorContentComponent::headerHeight).height;
}

void ParticipantEditorContainer::HeaderComponent::resized()
{
    const auto layout = layOut (getWidth(), getHeight());
    zarn::SvgWithLabel* const buttons[] = { addButton.get(), importButton.get(), expandAllButton.get(), collapseAllButton.get() };

    for (size_t i = 0; i < 4; ++i)
        buttons[i]->setBounds (layout.buttons[i]);

    filterBox->setBounds (layout.filter);
    divider = layout.divider;
    // The divider is painted by the bar itself and not by a child, so its new place has to be
    // drawn explicitly.
    repaint();
}
