#pragma once

#include "zarn_RememberedNumberControls.h"

namespace zarn
{
/** A "Session Details" panel that edits a form's report number and remembers the last one sent
    from this machine (see RememberedNumberControls). Base is the section's panel base. */
template <typename Base>
class RememberedNumberEditor : public Base
{
public:
    /** Binds the field to the form property and reads the kind's file (or the given one). */
    RememberedNumberEditor (const RememberedNumber::Kind& kind, const juce::Value& formProperty, const juce::File& file)
        : controls (*this, kind, formProperty, file == juce::File() ? RememberedNumber::getDefaultFile (kind) : file)
    {
    }

    /** Remembers the field's number (when not empty) once a report request has completed. */
    void rememberEnteredNumber() { controls.rememberEnteredNumber(); }

    int getContentHeight() override { return controls.getContentHeight (this->getWidth()); }
    void resized() override { controls.layout (this->getLocalBounds()); }

    RememberedNumberControls controls;
};
} // namespace zarn
