#pragma once

namespace zarn
{
/** A page hosting a viewport; it lays itself out again when a child's content size changes. */
class ContentViewportContainer
{
public:
    virtual ~ContentViewportContainer() = default;

    /** Called by a ContentViewportChild below this container whose content size changed. */
    virtual void contentSizeChanged() = 0;
};
} // namespace zarn
