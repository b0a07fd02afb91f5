#pragma once

#include <zarn_rin/zarn_rin.h>

#include <functional>

/**
    What the send view will send: the documents of the chosen RIN files and the recipient's
    address. A copy shares the documents' trees with the original.
*/
struct SendSelection
{
    /** Called after the documents or the address changed. */
    std::function<void()> onChanged;

    /** The documents of the chosen files that loaded, in the chooser's order. */
    juce::Array<zarn::Rin> rins;

    /** The recipient's e-mail address; "" until a valid one is typed. */
    juce::String receivingEmail;

    /** Replaces the documents by those of the files that load as RIN files (others are left
        out without a message), then calls onChanged. */
    void setFiles (const juce::Array<juce::File>& files);
};
