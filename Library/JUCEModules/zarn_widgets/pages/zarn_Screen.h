#pragma once

namespace zarn
{
/**
    What the program asks of one of its screens before it is left: whether it holds input that
    leaving would lose, and a chance to save or discard it first. The main component asks the
    shown screen before it shows another, and every screen before the program quits.
*/
class Screen
{
public:
    virtual ~Screen() = default;

    /** True when leaving the screen now would lose input the user has not saved. */
    virtual bool hasUnsavedInput() const { return false; }

    /** Called before the screen is left or the program quits. Call proceed (true) once the
        input is saved or the user chose to discard it, proceed (false) to stay on the screen.
        The default lets it go at once. */
    virtual void prepareToLeave (std::function<void (bool)> proceed) { proceed (true); }
};
} // namespace zarn
