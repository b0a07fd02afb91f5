#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <zarn_widgets/zarn_widgets.h>

/**
    Stands in for the upload wizard until it is built: an empty page that takes the command
    manager the wizard will take.
*/
class UploadContainer : public zarn::ViewportChild
{
public:
    explicit UploadContainer (juce::ApplicationCommandManager&) : zarn::ViewportChild ("Upload Credits") {}

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UploadContainer)
};
