#pragma once

namespace zarn
{
/**
    A component (usually a ViewportChild) that can report a change of its content size to the
    nearest ContentViewportContainer above it.
*/
template <typename Base>
class ContentViewportChild : public Base
{
public:
    using Base::Base;

    /** Tells the nearest ContentViewportContainer ancestor, then lays this component out again. */
    void notifyContentSizeChanged()
    {
        if (auto* container = this->template findParentComponentOfClass<ContentViewportContainer>())
            container->contentSizeChanged();

        this->resized();
    }
};
} // namespace zarn
