/*
 * Builds the outgoing packets of the login and the character selection. The stream's constructor
 * takes the type and at most one field, and Push appends the rest, so the order of the calls is
 * the field order the receiver has to expect.
 */
#include "client/features/login/LoginPackets.h"

Kt::Stream MakeRealmListAgainPacket() { return Kt::Stream(PT_C_L_REALM_LIST_AGAIN); }

Kt::Stream MakeChannelListRequest(uint16_t usRealm) { return Kt::Stream(PT_C_L_REQ_CHANNEL_LIST, usRealm); }

Kt::Stream MakeConnectChannelPacket(uint16_t usRealm, uint16_t usChannel) {
  Kt::Stream kPacket(PT_C_L_CONNECT_CHANNEL, usRealm);
  kPacket.Push(usChannel);
  return kPacket;
}

Kt::Stream MakeChannelMovePacket(uint16_t usRealm, uint16_t usChannel) {
  // Extends the login form, so a field added there also moves the flag here: realm 2 and channel 5
  // give 2, 5, then the byte 1.
  Kt::Stream kPacket = MakeConnectChannelPacket(usRealm, usChannel);
  kPacket.Push(uint8_t{1});
  return kPacket;
}

Kt::Stream MakeSelectCharacterPacket(const Kt::GUID& kCharacter, bool bPassTutorial) {
  Kt::Stream kPacket(PT_C_S_REQ_SELECT_CHARACTER, kCharacter);
  // Written as an explicit 0 or 1 in one byte, so the field's width does not hang on the size of
  // bool.
  kPacket.Push(static_cast<uint8_t>(bPassTutorial ? 1 : 0));
  return kPacket;
}

Kt::Stream MakeCharacterSlotPacket(const Kt::GUID& kCharacter, int32_t iSlotNumber) {
  Kt::Stream kPacket(PT_C_S_SET_CHARACTER_SLOT, kCharacter);
  kPacket.Push(iSlotNumber);
  return kPacket;
}

Kt::Stream MakeExtendSlotRequest() { return Kt::Stream(PT_C_S_REQ_EXTEND_SLOT); }

Kt::Stream MakeDeleteCharacterPacket(const Kt::GUID& kCharacter) {
  return Kt::Stream(PT_C_S_REQ_DELETE_CHARACTER, kCharacter);
}

Kt::Stream MakeCheckNamePacket(const std::wstring& kName) {
  Kt::Stream kPacket(PT_C_S_REQ_CHECK_NAME);
  kPacket.Push(kName);
  return kPacket;
}

Kt::Stream MakeRenameCombinePacket(const Kt::GUID& kCharacter, const std::wstring& kName) {
  Kt::Stream kPacket(PT_C_S_REQ_RENAME_COMBINE, kCharacter);
  kPacket.Push(kName);
  return kPacket;
}
