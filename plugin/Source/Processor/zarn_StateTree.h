#pragma once

#include "zarn_StateIds.h"

/**
    The layout of the plug-in's state tree: the groups, their properties and defaults.
*/
struct StateTree
{
    /** A new root tree with every group, property and default, in their fixed order. */
    static juce::ValueTree createDefault();

    /** Gives back, with their defaults, the groups and properties of the fixed layout that a
        restored tree lacks, without an undo manager; what the tree has stays as it is.
        Returns true when something was added. */
    static bool addMissingDefaults (juce::ValueTree& root);

    /** Tells every listener of the tree that its content was replaced (a restore), as the flip
        of loadFromRINRefreshToggle after a RIN import does, without changing the tree: the
        screens fetch their groups again and reload. */
    static void announceReplacedContent (juce::ValueTree& root);
};
