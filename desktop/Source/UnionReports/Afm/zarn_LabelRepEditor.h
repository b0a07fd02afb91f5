#pragma once

#include "zarn_SessionEditorComponentBase.h"
#include "zarn_UnionFormGeneratorState.h"
#include "zarn_UnionRepresentative.h"

namespace zarn
{
/** The dark row above the representative fields: the saved profiles and "Remove profile". */
class LabelRepEditorHeader : public ViewportChild
{
public:
    LabelRepEditorHeader();
    ~LabelRepEditorHeader() override;

    int getContentHeight() override { return contentHeight; }
    void paint (juce::Graphics& g) override;
    void resized() override;

    static constexpr int contentHeight = 50;

    Labeled<ComboBox> profiles { "Representative Profiles" };
    std::unique_ptr<SvgWithLabel> removeProfile;

private:
    DarkTheme theme;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LabelRepEditorHeader)
};

/**
    The B4 form's record company and representative: four fields bound to the form, the saved
    profiles to fill them from, and "Save Rep to Profile". The profiles themselves are the
    page's; this panel only shows their names and raises the section's callbacks. Nothing here
    is required.
*/
class LabelRepEditor : public SessionEditorComponentBase
{
public:
    explicit LabelRepEditor (UnionFormGeneratorState& state);
    ~LabelRepEditor() override;

    /** The names as items 1 to n, nothing chosen. */
    void setRepresentativeProfileNames (const juce::StringArray& names);

    /** Fills the four fields (and so the form) from the profile, empty values included. */
    void setRepresentative (const UnionRepresentative& representative);

    /** A new representative with the four fields' texts and no profile name. */
    UnionRepresentative getRepresentative() const;

    /** Shows no profile as chosen (asynchronous notification). */
    void clearProfileChoice();

    ComboBox& getProfileBox() noexcept { return header.profiles.control; }

    int getContentHeight() override { return LabelRepEditorHeader::contentHeight + 225; }
    void resized() override;

    LabelRepEditorHeader header;
    Labeled<OrvaneTextEditor> recordCompany { "Record Company" };
    Labeled<OrvaneTextEditor> address { "Record Co. Address" };
    Labeled<OrvaneTextEditor> repName { "Record Co. Rep. Name" };
    Labeled<OrvaneTextEditor> repPhone { "Record Co. Rep. Phone" };
    PrimaryActionButton saveButton { "Save Rep to Profile" };

private:
    const std::array<Labeled<OrvaneTextEditor>*, 4> fields { &recordCompany, &address, &repName, &repPhone };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LabelRepEditor)
};
} // namespace zarn
