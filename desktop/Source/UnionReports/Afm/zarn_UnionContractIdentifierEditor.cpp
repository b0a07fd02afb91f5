/*
 * Edits the form's contract number through a shared set of remembered-number controls. The
 * constructor gives them the bound form value and the file for the last number; the other methods
 * pass calls, height and bounds straight on.
 */
#include "zarn_UnionContractIdentifierEditor.h"

#include "UnionReports/Shared/zarn_UnionFormIds.h"

namespace zarn
{
// An empty file stands for the default one that RememberedNumber names for rpno.
UnionContractIdentifierEditor::UnionContractIdentifierEditor (UnionFormGeneratorState& form, const juce::File& file)
    : controls (*this, RememberedNumber::rpno(),
                form.tree.getPropertyAsValue (UnionIds::rpno, form.undoManager),
                file == juce::File() ? RememberedNumber::getDefaultFile (RememberedNumber::rpno()) : file)
{
}

UnionContractIdentifierEditor::~UnionContractIdentifierEditor() = default;

void UnionContractIdentifierEditor::setLastRpno (const juce::String& number)
{
    controls.setLastNumber (number);
}

void UnionContractIdentifierEditor::rememberEnteredNumber()
{
    controls.rememberEnteredNumber();
}

int UnionContractIdentifierEditor::getContentHeight()
{
    return RememberedNumberControls::contentHeight;
}

void UnionContractIdentifierEditor::resized()
{
    controls.layout (getLocalBounds());
}
} // namespace zarn
