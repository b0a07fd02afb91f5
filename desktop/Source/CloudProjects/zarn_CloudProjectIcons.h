#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The pictures of the cloud-project rows, drawn by us as SVG. */
namespace CloudProjectIcons
{
/** Vertical sound-wave bars: a recording. */
std::unique_ptr<juce::Drawable> createRecordingIcon();

/** A disc: an album. */
std::unique_ptr<juce::Drawable> createAlbumIcon();
} // namespace CloudProjectIcons
