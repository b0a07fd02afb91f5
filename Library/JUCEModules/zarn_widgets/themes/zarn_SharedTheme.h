#pragma once

namespace zarn
{
/**
    One look-and-feel of type T shared by every component that holds the returned pointer: made
    when the first one asks, deleted with the last holder. A page of many rows then holds one
    theme instead of a copy a row. Message thread only; T must be default-constructible.
*/
template <typename T>
std::shared_ptr<T> getSharedTheme()
{
    static std::weak_ptr<T> shared;
    auto theme = shared.lock();

    if (theme == nullptr)
        shared = theme = std::make_shared<T>();

    return theme;
}
} // namespace zarn
