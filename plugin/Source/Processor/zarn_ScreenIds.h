#pragma once

/**
    The names of the editor's screens: each screen's component ID, and what the root's
    "currentComponent" stores. Host projects keep these texts, so each one is its name, byte
    for byte, and never changes.
*/
namespace ScreenIds
{
#define ZARN_SCREEN_ID(name) inline constexpr const char* name = #name;

// Song information
ZARN_SCREEN_ID (RecordLabelComponent)
ZARN_SCREEN_ID (SessionComponent)
ZARN_SCREEN_ID (SamplesComponent)
ZARN_SCREEN_ID (RecordingInfo1Component)
ZARN_SCREEN_ID (RecordingInfo3Component)
ZARN_SCREEN_ID (LyricsComponent)
ZARN_SCREEN_ID (NotesComponent)

// Credits
ZARN_SCREEN_ID (CreditScreenComponent)
ZARN_SCREEN_ID (AddCreditScreenSearchComponent)
ZARN_SCREEN_ID (AddCreditRolesComponent)
ZARN_SCREEN_ID (RoleStudioDisplayComponent)
ZARN_SCREEN_ID (AddStudioRolesComponent)
ZARN_SCREEN_ID (RecordingStudioComponent)
ZARN_SCREEN_ID (UnionComponent)
ZARN_SCREEN_ID (UnionInfoComponent)
ZARN_SCREEN_ID (CreditSessionComponent)
ZARN_SCREEN_ID (SongwriterComponent)
ZARN_SCREEN_ID (ExitCreditScreen)
ZARN_SCREEN_ID (DeleteCreditScreen)

// Account
ZARN_SCREEN_ID (MenuComponent)
ZARN_SCREEN_ID (ExportSendComponent)
ZARN_SCREEN_ID (LoginComponent)

#undef ZARN_SCREEN_ID
} // namespace ScreenIds
