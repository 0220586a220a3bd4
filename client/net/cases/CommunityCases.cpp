// Friends, guild, couple, party list and petition.
#include <string>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/net/DispatchOutput.h"
#include "client/net/PacketCaseGroups.h"
#include "client/net/ResultCodeTable.h"
#include "client/net/cases/CaseGroups.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/ICommunityPort.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "rules/items/QdInventory.h"

namespace {

// Takes the packets for friends, guild, couple, party list and petitions and turns them into calls
// on the community port, forwarded packets, chat lines or message boxes. The handlers with fields
// to read pop them in the order they were sent, then fetch the port and skip its call when it is
// null. RegisterCommunityCases at the end ties each packet type to its handler, and types that
// need no work here go straight to a receiver through ForwardCase. Handlers answer true except in
// the guild inventory case, where false marks a refusal or a change the script still has to hear
// of.
constexpr uint8_t kGuildChatMode = 6;
constexpr uint64_t kGuildExtendKind = 0x0095000000000000ull;
constexpr uint64_t kGuildUnlockKind = 0x0096000000000000ull;
// A result of 0x80004014 gives text 401305; a code that is not in the table gets
// kGuildRequestOtherText instead.
constexpr ResultCodeText kGuildRequestTexts[] = {
    {0x80004008, 401304}, {0x80004014, 401305}, {0x80004015, 401306},
    {0x8000400A, 401307}, {0x80004017, 401312}, {0x80004020, 10410},
};
constexpr int32_t kGuildRequestOtherText = 401303;

bool OnFriendCommand(uint16_t type, Kt::Stream& packet) {
  // The answer of ForwardPacket decides only whether the script redraws the friend list; the
  // handler itself answers true either way.
  if (ForwardPacket(EPacketReceiver::FriendCommand, type, packet)) CallScript("Update_FriendList");
  return true;
}

bool OnEntranceApplyResult(uint16_t, Kt::Stream& packet) {
  uint8_t accepted = 0;
  packet.Pop(accepted);
  if (ICommunityPort* community = Ports().community) community->RecvEntranceApplyResult(accepted);
  return true;
}

bool OnEntranceApplication(uint16_t, Kt::Stream& packet) {
  uint8_t state = 0;
  Kt::GUID guild;
  int64_t fee = 0;
  packet.Pop(state);
  packet.Pop(guild);
  packet.Pop(fee);
  ICommunityPort* community = Ports().community;
  if (community == nullptr) return true;
  // A null guild id means there is no application to hold, so the state and fee that came with it
  // are ignored.
  if (guild.IsNull()) {
    community->ClearEntranceApplication();
  } else {
    community->SetEntranceApplication(state, guild, fee);
  }
  return true;
}

// The guild manager keeps and shows the applicant; a record that cannot
// be read says nothing.
bool OnGuildApplicant(uint16_t, Kt::Stream& packet) {
  ICommunityPort* community = Ports().community;
  // The port reads the applicant from the stream itself, and the chat line depends on that read
  // having worked. The null test has to stay first in the condition.
  if (community != nullptr && community->RecvApplicant(packet)) AddChatLine(kGuildChatMode, TTW(400465));
  return true;
}

bool OnGuildApplicantRemoved(uint16_t, Kt::Stream& packet) {
  Kt::GUID applicant;
  packet.Pop(applicant);
  if (ICommunityPort* community = Ports().community) community->RecvApplicantRemoved(applicant);
  return true;
}

// Whether the kind changed the guild inventory: false when the container
// refuses, or for a kind that changes nothing.
bool ApplyGuildInventoryKind(QdInventory& inventory, uint64_t kind, uint32_t inventoryType, uint8_t count) {
  // The packet carries the type in 32 bits while the inventory takes 8. Without this test 0x101
  // would narrow to 1 and change a different container.
  if (inventoryType > 0xFF) return false;
  const uint8_t type = static_cast<uint8_t>(inventoryType);
  if (kind == kGuildExtendKind) return inventory.ExtendSlots(type, count);
  if (kind == kGuildUnlockKind) return inventory.RestoreReducedSlots(type, count);
  return false;
}

// The guild inventory grows or unlocks slots. With its window closed the
// answer is false: the script fallback hears of the change too.
bool OnGuildInventoryExtend(uint16_t, Kt::Stream& packet) {
  int32_t result = 0;
  packet.Pop(result);
  // These codes have the top bit set and are negative as int32_t, so the switch works on the
  // unsigned value. The three refusals leave before the rest of the packet is read.
  switch (static_cast<uint32_t>(result)) {
    case 0x8000457D: ShowTextMsgBox(403412); return false;
    case 0x8000457E: ShowTextMsgBox(403413); return false;
    case 0x8000401A: ShowTextMsgBox(406109); return false;
    default: break;
  }
  uint64_t kind = 0;
  uint32_t inventoryType = 0;
  uint8_t count = 0;
  packet.Pop(kind);
  packet.Pop(inventoryType);
  packet.Pop(count);
  ICommunityPort* community = Ports().community;
  if (community == nullptr) return true;
  QdInventory* inventory = community->GetGuildInventory();
  if (inventory == nullptr) return false;
  const bool changed = ApplyGuildInventoryKind(*inventory, kind, inventoryType, count);
  // False from ApplyGuildInventoryKind has two meanings. For the extend and unlock kinds it is a
  // refusal and ends here without a chat line; for another kind nothing had to change, and the
  // notice and refresh still follow.
  if (!changed && (kind == kGuildExtendKind || kind == kGuildUnlockKind)) return false;
  AddChatLine(kGuildChatMode, TTW(403411));
  if (FindOpenWindow(L"SFRM_GUILD_INVENTORY") == nullptr) return false;
  // For the two known kinds the cast loses nothing, since a type above 0xFF has already left as
  // refused.
  community->RefreshGuildInventory(static_cast<uint8_t>(inventoryType));
  return true;
}

bool OnGuildRequestResult(uint16_t, Kt::Stream& packet) {
  int32_t result = 0;
  packet.Pop(result);
  if (result != 0) ShowMsgBoxLogTT(TextOfResultCode(kGuildRequestTexts, result, kGuildRequestOtherText));
  return true;
}

int32_t PopPetitionValue(Kt::Stream& packet) {
  int32_t value = 0;
  packet.Pop(value);
  return value;
}

bool OnPetitionResult(uint16_t, Kt::Stream& packet) {
  const int32_t value = PopPetitionValue(packet);
  if (ICommunityPort* community = Ports().community) community->OnPetitionResult(value);
  return true;
}

bool OnPetitionCount(uint16_t, Kt::Stream& packet) {
  const int32_t used = PopPetitionValue(packet);
  if (ICommunityPort* community = Ports().community) community->OnPetitionCount(used);
  return true;
}

bool OnPetitionError(uint16_t, Kt::Stream&) {
  if (ICommunityPort* community = Ports().community) community->OnPetitionError();
  return true;
}

}  // namespace

// The register call stands to the left of "&& ok" so that it runs even after an earlier one
// failed; the other way round, the first failure would skip the registrations after it. The result
// is true only when all of them succeeded.
bool RegisterCommunityCases(PacketRouter& router) {
  bool ok = RegisterPacketCases(router, {50007, 50012}, OnFriendCommand);
  ok = RegisterPacketCases(router, {50102}, ForwardCase<EPacketReceiver::GuildCommand>) && ok;
  ok = RegisterPacketCases(router, {50118}, ForwardCase<EPacketReceiver::GuildEntranceOpenList>) && ok;
  ok = RegisterPacketCases(router, {50120}, OnEntranceApplyResult) && ok;
  ok = RegisterPacketCases(router, {50121}, OnEntranceApplication) && ok;
  ok = RegisterPacketCases(router, {50122}, OnGuildApplicant) && ok;
  ok = RegisterPacketCases(router, {50124}, OnGuildApplicantRemoved) && ok;
  ok = RegisterPacketCases(router, {19902}, OnGuildInventoryExtend) && ok;
  ok = RegisterPacketCases(router, {21002}, OnGuildRequestResult) && ok;
  ok = RegisterPacketCases(router, {50202}, ForwardCase<EPacketReceiver::CouplePacket>) && ok;
  ok = RegisterPacketCases(router, {50302}, ForwardCase<EPacketReceiver::CoupleCommand>) && ok;
  ok = RegisterPacketCases(router, {50606}, OnPetitionResult) && ok;
  ok = RegisterPacketCases(router, {50608}, OnPetitionCount) && ok;
  ok = RegisterPacketCases(router, {50609}, OnPetitionError) && ok;
  ok = RegisterPacketCases(router, {19204, 19207, 19210, 19212, 19213, 19214, 19215},
                           ForwardCase<EPacketReceiver::PartyListUpdate>) && ok;
  return ok;
}
