#pragma once

#include "UnionReports/Shared/zarn_FormValueTables.h"
#include "zarn_SessionEditorComponentBase.h"
#include "zarn_UnionFormGeneratorState.h"

namespace zarn
{
/** A type choice of the AFM forms: the rows of a value table as items (id and display text);
    the form property holds the chosen row's id as text, and the empty text while none is
    chosen (never "0", which would read as a choice). */
class SessionTypeBox : public Labeled<Highlightable<juce::ComboBox>>, private juce::Value::Listener
{
public:
    SessionTypeBox (const juce::String& caption, const juce::Array<FormValueEntry>& table, juce::Value property);
    ~SessionTypeBox() override;

private:
    void valueChanged (juce::Value&) override;

    juce::Value property;
};

/** The B4 form's "Production Type" and "Payment Type", both required. */
class B4SessionTypeEditor : public SessionEditorComponentBase
{
public:
    explicit B4SessionTypeEditor (UnionFormGeneratorState& state);

    bool highlightMissingFields (bool onlyClear) override;
    int getContentHeight() override { return 115; }
    void resized() override;

    SessionTypeBox productionType;
    SessionTypeBox paymentType;
};

/** The B9 form's "Payment Type", required. */
class B9SessionTypeEditor : public SessionEditorComponentBase
{
public:
    explicit B9SessionTypeEditor (UnionFormGeneratorState& state);

    bool highlightMissingFields (bool onlyClear) override;
    int getContentHeight() override { return 75; }
    void resized() override;

    SessionTypeBox paymentType;
};
} // namespace zarn
