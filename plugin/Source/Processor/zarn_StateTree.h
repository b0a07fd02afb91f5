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

    /** Gives the root the properties and the groups of another tree, which is left empty: the
        groups move over whole, since copying them would double what a restore or an import
        costs. The root itself stays the same tree, so its listeners stay. */
    static void moveContent (juce::ValueTree& root, juce::ValueTree from);

    /** Tells every listener of the tree that its content was replaced (a restore), as the flip
        of loadFromRINRefreshToggle after a RIN import does, without changing the tree: the
        screens fetch their groups again and reload. */
    static void announceReplacedContent (juce::ValueTree& root);
};
