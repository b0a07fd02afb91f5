/*
 * Lays out the AFM page's two menus as full-width rows from the top down. Both menus use the same
 * helper and differ in their buttons: the first holds a pair of exclusive toggles, the second
 * plain action buttons whose export texts depend on the report type.
 */
#include "zarn_UnionFormMenus.h"

#include "zarn_UnionLoadCheck.h"

namespace zarn
{
namespace
{
// Rows that no longer fit are cut, down to zero height, and never get a negative one. With rows of
// 30 in an owner 70 high, three rows get 30, 30 and 10.
void stack (juce::Component& owner, std::initializer_list<juce::Component*> rows, int rowHeight)
{
    auto y = 0;

    for (auto* row : rows)
    {
        const auto h = juce::jmax (0, juce::jmin (owner.getHeight() - y, rowHeight));
        row->setBounds (0, y, owner.getWidth(), h);
        y += h;
    }
}
} // namespace

UnionFormNavigationMenu::UnionFormNavigationMenu()
{
    for (auto* button : { &sessionDetails, &participants })
    {
        // The group makes switching one button on switch its sibling off, and the next line is
        // what lets a click change the state at all.
        button->setRadioGroupId (radioGroup);
        button->setClickingTogglesState (true);
        addAndMakeVisible (button);
    }
}

void UnionFormNavigationMenu::resized()
{
    stack (*this, { &sessionDetails, &participants }, rowHeight);
}

UnionFormOperationsMenu::UnionFormOperationsMenu (int reportTypeId)
    : exportForm (afmExportButtonText ("Export AFM", reportTypeId)),
      exportProducers (afmExportButtonText ("Export AFM Producers", reportTypeId))
{
    for (auto* button : { &loadRins, &exportForm, &exportProducers })
        addAndMakeVisible (button);
}

void UnionFormOperationsMenu::resized()
{
    stack (*this, { &loadRins, &exportForm, &exportProducers }, rowHeight);
}
} // namespace zarn
