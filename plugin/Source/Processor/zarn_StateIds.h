#pragma once

#include "zarn_ScreenIds.h"

#include <juce_data_structures/juce_data_structures.h>

/** Tree types and property keys of the plug-in's state tree. */
namespace StateIds
{
#define ZARN_STATE_ID(name) inline const juce::Identifier name (#name);

// Tree types
ZARN_STATE_ID (root)
ZARN_STATE_ID (CreditGroup)
ZARN_STATE_ID (EditSongInfoGroup)
ZARN_STATE_ID (LyricsGroup)
ZARN_STATE_ID (StudioGroup)
ZARN_STATE_ID (PublisherGroup)
ZARN_STATE_ID (SessionComponent)
ZARN_STATE_ID (ALBUMREF)
ZARN_STATE_ID (ALBUM)
ZARN_STATE_ID (Credit)

// root
ZARN_STATE_ID (currentComponent)
ZARN_STATE_ID (isLoggedIn)
ZARN_STATE_ID (hasBeenSent)
ZARN_STATE_ID (updatedSinceLastSend)
ZARN_STATE_ID (loadFromRINRefreshToggle)

// CreditGroup
ZARN_STATE_ID (currentCreditUUID)
ZARN_STATE_ID (song)
ZARN_STATE_ID (artist)

// LyricsGroup
ZARN_STATE_ID (lyrics)
ZARN_STATE_ID (isExplicit)

// EditSongInfoGroup (only the non-text one needs a name of its own)
ZARN_STATE_ID (hasUnregisteredRecordLabel)

#undef ZARN_STATE_ID

/** The screen a fresh project, or one naming an unknown screen, opens on. */
inline const juce::String defaultScreen (ScreenIds::CreditScreenComponent);

/** The host parameter that makes hosts notice a change. */
inline const juce::String savePromptParameter ("savePromptParameter");
} // namespace StateIds
