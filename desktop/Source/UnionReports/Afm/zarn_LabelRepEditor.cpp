/*
 * Shows the record company and its representative, and ties the four text fields to four
 * properties of the form's tree, so that setting a field's text also writes the form. The header's
 * profile box and remove button and the save button get no callbacks here; the owner of the panel
 * attaches them. setRepresentative and getRepresentative carry the four texts between the fields
 * and a UnionRepresentative.
 */
#include "zarn_LabelRepEditor.h"

#include "Editor/Participants/Page/zarn_ParticipantIcons.h"
#include "UnionReports/Shared/zarn_UnionFormIds.h"

namespace zarn
{
LabelRepEditorHeader::LabelRepEditorHeader()
    : removeProfile (std::make_unique<SvgWithLabel> ("Remove profile", ParticipantIcons::getSvg ("TrashIconLight.svg"),
                                                     ParticipantIcons::getSvg ("TrashIconLightOver.svg"),
                                                     ParticipantIcons::getSvg ("TrashIconLightDown.svg"), 50))
{
    setLookAndFeel (&theme);
    addAndMakeVisible (profiles);
    addAndMakeVisible (*removeProfile);
}

LabelRepEditorHeader::~LabelRepEditorHeader()
{
    // theme is a member and so is destroyed before the Component base; the pointer to it has to be
    // dropped first.
    setLookAndFeel (nullptr);
}

void LabelRepEditorHeader::paint (juce::Graphics& g)
{
    g.fillAll (Palette::charcoal);
}

void LabelRepEditorHeader::resized()
{
    // At width 600, w is 550: the button spans 375 to 575 and the profiles 25 to 365, which leaves
    // 10 between them.
    const auto w = juce::jmax (0, getWidth() - 50);
    const auto buttonWidth = juce::jmin (w, 200);
    const auto h = juce::jmax (0, getHeight() - 24);

    removeProfile->setBounds (25 + w - buttonWidth, 12, buttonWidth, h);
    profiles.setBounds (25, 12, juce::jmax (0, w - buttonWidth - 10), h);
}

LabelRepEditor::LabelRepEditor (UnionFormGeneratorState& state)
{
    // Paired by index with fields, so both arrays must keep the same order.
    const std::array<const juce::Identifier*, 4> properties { &UnionIds::record_co, &UnionIds::record_co_address_1,
                                                              &UnionIds::record_co_label_rep, &UnionIds::record_co_rep_phone };

    addAndMakeVisible (header);

    for (size_t i = 0; i < fields.size(); ++i)
    {
        fields[i]->control.getTextValue().referTo (state.tree.getPropertyAsValue (*properties[i], state.undoManager));
        addAndMakeVisible (fields[i]);
    }

    addAndMakeVisible (saveButton);
}

LabelRepEditor::~LabelRepEditor() = default;

void LabelRepEditor::setRepresentativeProfileNames (const juce::StringArray& names)
{
    auto& box = getProfileBox();
    box.clear (juce::sendNotificationAsync);

    // Ids start at 1 because a JUCE combo box uses 0 for "nothing selected".
    for (int i = 0; i < names.size(); ++i)
        box.addItem (names[i], i + 1);
}

void LabelRepEditor::setRepresentative (const UnionRepresentative& representative)
{
    recordCompany.control.setText (representative.record_co.get(), true);
    address.control.setText (representative.address.get(), true);
    repName.control.setText (representative.name.get(), true);
    repPhone.control.setText (representative.phone.get(), true);
}

UnionRepresentative LabelRepEditor::getRepresentative() const
{
    // The order is the struct's, not the panel's; the leading empty value is the profile name.
    return { {}, repName.control.getText(), address.control.getText(), repPhone.control.getText(), recordCompany.control.getText() };
}

void LabelRepEditor::clearProfileChoice()
{
    getProfileBox().setSelectedId (0, juce::sendNotificationAsync);
}

void LabelRepEditor::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto fieldWidth = juce::jmax (0, w - 50);

    header.setBounds (0, 0, w, juce::jmin (h, LabelRepEditorHeader::contentHeight));

    // At full height the fields start at 65, 105, 145 and 185 and the button at 225.
    auto y = LabelRepEditorHeader::contentHeight + 15;

    for (auto* field : fields)
    {
        const auto fieldHeight = juce::jmax (0, juce::jmin (25, h - y));
        field->setBounds (25, y, fieldWidth, fieldHeight);
        y += fieldHeight + 15;
    }

    const auto buttonWidth = juce::jmin (fieldWidth, 200);
    saveButton.setBounds (25 + fieldWidth - buttonWidth, y, buttonWidth, juce::jmax (0, juce::jmin (35, h - y)));
}
} // namespace zarn
