#pragma once

#include "zarn_LabelRepEditor.h"
#include "zarn_SessionProducerEditor.h"
#include "zarn_SessionStudioEditor.h"
#include "zarn_SessionTypeEditors.h"
#include "zarn_UnionContractIdentifierEditor.h"
#include "zarn_SessionTimeEditorContainer.h"

namespace zarn
{
/**
    The AFM page's "Session Details": studio, contract number, session times and producer, then
    on B4 the record company's representative and the production and payment types, on B9 the
    payment type. Every field is bound to the form; the page hands in studios, producers,
    recordings and profile names and hears the callbacks.
*/
class SessionEditorContainer : public ViewportChild
{
public:
    /** The panels for the form's report kind (18 or 19); rpno.ovd is read from the folder given
        (the program's data folder when none). */
    SessionEditorContainer (UnionFormGeneratorState& state, const juce::File& dataFolder = {});
    ~SessionEditorContainer() override;

    std::function<void()> onSaveRepresentative;
    std::function<void (const juce::String&)> onRemoveRepresentativeProfile;
    std::function<void (const juce::String&)> onRepresentativeProfileSelected;
    std::function<void()> onContentSizeChanged;

    /** Asks every panel with a required choice, without stopping early; true when one is
        missing. Unless onlyClear, the missing choices are framed. */
    bool highlightMissingFields (bool onlyClear);

    /** Empties the choices for a new form. */
    void reset();

    void addStudios (const juce::Array<Participant>& studios) { studio.addStudios (studios); }
    void setProducers (const juce::Array<Participant>& producers) { producer.setProducers (producers); }
    void setRecordings (const juce::Array<UnionRecording>& recordings);

    /** B4 only; nothing on B9. */
    void setRepresentativeProfileNames (const juce::StringArray& names);
    void setRepresentative (const UnionRepresentative& representative);

    /** The representative fields; an empty representative on B9. */
    UnionRepresentative getRepresentative() const;

    /** Remembers the entered contract number (when there is one) as the last one sent. */
    void rememberRpno();

    /** The panels shown, top to bottom. */
    const juce::Array<SessionEditorComponentBase*>& getPanels() const noexcept { return panels; }

    int getContentHeight() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    SessionStudioEditor studio;
    UnionContractIdentifierEditor contractNumber;
    SessionTimeEditorContainer sessionTimes;
    SessionProducerEditor producer;
    std::unique_ptr<LabelRepEditor> representative;
    std::unique_ptr<B4SessionTypeEditor> b4Types;
    std::unique_ptr<B9SessionTypeEditor> b9Types;

    static constexpr int gap = 25;

private:
    UnionFormGeneratorState& state;
    juce::Array<SessionEditorComponentBase*> panels;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SessionEditorContainer)
};
} // namespace zarn
