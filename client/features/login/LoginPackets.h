#pragma once
// The packets the login road and the selection stage send: each starts with
// its 16-bit type, fields follow raw little-endian, GUIDs as 16 bytes, texts
// as a 32-bit count and UTF-16 units.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/text/Stream.h"

enum ELoginPacket : uint16_t {
  PT_C_L_CONNECT_CHANNEL = 3,         // realm, channel (+ move flag 1 on the switch session)
  PT_C_S_REQ_CREATE_CHARACTER = 4097,  // the 64-byte creation record
  PT_C_S_REQ_DELETE_CHARACTER = 4115,  // GUID
  PT_S_C_ANS_DELETE_CHARACTER = 4116,  // u8 result, GUID
  PT_C_S_REQ_CHECK_NAME = 4122,        // text
  PT_S_C_ANS_CHECK_NAME = 4123,        // i32 result, text
  PT_C_S_REQ_RENAME_COMBINE = 4125,    // GUID, text
  PT_S_C_ANS_RENAME_COMBINE = 4126,    // i32 result, GUID, text
  PT_C_S_REQ_SELECT_CHARACTER = 4128,  // GUID, u8 pass tutorial
  PT_L_C_CHANNEL_LIST_CONNECTED = 12519,
  PT_L_C_REALM_LIST = 13901,
  PT_L_C_CHANNEL_LIST = 13902,
  PT_C_L_REALM_LIST_AGAIN = 13903,
  PT_C_L_REQ_CHANNEL_LIST = 13904,  // realm
  PT_C_S_SET_CHARACTER_SLOT = 21201,  // GUID, i32 slot number (1-based)
  PT_C_S_REQ_EXTEND_SLOT = 21211,
};

Kt::Stream MakeRealmListAgainPacket();
Kt::Stream MakeChannelListRequest(uint16_t usRealm);
// The login session's form; the switch session's adds the move flag.
Kt::Stream MakeConnectChannelPacket(uint16_t usRealm, uint16_t usChannel);
Kt::Stream MakeChannelMovePacket(uint16_t usRealm, uint16_t usChannel);
Kt::Stream MakeSelectCharacterPacket(const Kt::GUID& kCharacter, bool bPassTutorial);
Kt::Stream MakeCharacterSlotPacket(const Kt::GUID& kCharacter, int32_t iSlotNumber);
Kt::Stream MakeExtendSlotRequest();
Kt::Stream MakeDeleteCharacterPacket(const Kt::GUID& kCharacter);
Kt::Stream MakeCheckNamePacket(const std::wstring& kName);
Kt::Stream MakeRenameCombinePacket(const Kt::GUID& kCharacter, const std::wstring& kName);
