/*
 * Binds the shared remembered-number controls to the form's job_number property, so the controls
 * and the form work on one value, and forwards remembering, layout and the fixed height to them. A
 * default-constructed file selects the job number's default file instead.
 */
#include "zarn_JobNumberEditor.h"

#include "UnionReports/Shared/zarn_UnionFormIds.h"

namespace zarn
{
JobNumberEditor::JobNumberEditor (SagFormGeneratorState& form, const juce::File& file)
    : controls (*this, RememberedNumber::jobNumber(),
                form.tree.getPropertyAsValue (UnionIds::job_number, form.undoManager),
                file == juce::File() ? RememberedNumber::getDefaultFile (RememberedNumber::jobNumber()) : file)
{
}

JobNumberEditor::~JobNumberEditor() = default;

void JobNumberEditor::setLastJobNumber (const juce::String& number)
{
    controls.setLastNumber (number);
}

void JobNumberEditor::rememberEnteredNumber()
{
    controls.rememberEnteredNumber();
}

int JobNumberEditor::getContentHeight()
{
    return RememberedNumberControls::contentHeight;
}

void JobNumberEditor::resized()
{
    controls.layout (getLocalBounds());
}
} // namespace zarn
