#pragma once

/**
    A screen that reads whole narrower than the main window's usual screen width says how
    narrow it may go; the main window then gives it the width it shows and scrolls sideways
    only below that.
*/
class ScreenWidth
{
public:
    virtual ~ScreenWidth() = default;

    /** The least width at which everything the screen now shows reads whole. */
    virtual int getNarrowestWidth() = 0;
};
