#pragma once

#include "Editor/zarn_EditorSessionState.h"

#include "zarn_AdvancedInfoSection.h"
#include "zarn_BasicInfoSection.h"
#include "zarn_CodeSection.h"
#include "zarn_DescriptionSection.h"
#include "zarn_NewRecordingWizard.h"
#include "zarn_ReleaseDetailSection.h"
#include "zarn_TechnicalInfoSection.h"

/**
    The "Recording Details" page: six sections bound to the shown document's recording, album
    reference and album, or, while no existing file is selected, the new-recording panel.
*/
class RecordingEditor : public zarn::ViewportChild, private juce::Value::Listener
{
public:
    /** The groups of values "WRITE TO ALL LOADED RINS" copies. */
    enum class Group
    {
        release,
        technical
    };

    explicit RecordingEditor (EditorSessionState& editorState);
    ~RecordingEditor() override;

    /** Copies the group's values of the shown document into every listed file that loads, and
        writes each back. Stops at the first file not written, calling onDetailsNotWritten.
        True when every loadable file was written. The shown document is left as it is. */
    bool writeToAllLoadedRins (Group group);

    /** Called when "WRITE TO ALL LOADED RINS" could not write a file. */
    std::function<void()> onDetailsNotWritten;

    void showNewRecordingWizard();
    void closeNewRecordingWizard();
    void applyNewRecordingDetails();
    void writeNewRecordingDetails();
    void setSectionsVisible (bool visible);

    /** The panel, or nullptr. */
    NewRecordingWizard* getNewRecordingWizard() const noexcept { return newRecordingWizard.get(); }

    BasicInfoSection& getBasicInfo() noexcept { return basicInfo; }
    ReleaseDetailSection& getReleaseDetails() noexcept { return releaseDetails; }
    AdvancedInfoSection& getAdvancedInfo() noexcept { return advancedInfo; }
    DescriptionSection& getDescription() noexcept { return descriptionSection; }
    CodeSection& getCodes() noexcept { return codesSection; }
    TechnicalInfoSection& getTechnicalInfo() noexcept { return technicalInfo; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    int getContentHeight() override;

    static constexpr int pageMargin = 50;
    static constexpr int sectionGap = 25;
    static constexpr int wizardHeight = 350;
    /** The new recording panel reads whole on a page this narrow (the other pages need more). */
    static constexpr int narrowestWizardPageWidth = 600;

private:
    void valueChanged (juce::Value& value) override;
    std::array<RecordingEditorSection*, 6> getSections();

    zarn::Recording editedRecording;
    juce::Value selectedFileValue;
    juce::Value projectIdValue;
    EditorSessionState& editorState;
    BasicInfoSection basicInfo { &editedRecording };
    ReleaseDetailSection releaseDetails { &editedRecording };
    AdvancedInfoSection advancedInfo { &editedRecording };
    DescriptionSection descriptionSection { &editedRecording };
    CodeSection codesSection { &editedRecording };
    TechnicalInfoSection technicalInfo { &editedRecording };
    std::unique_ptr<NewRecordingWizard> newRecordingWizard;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RecordingEditor)
};
