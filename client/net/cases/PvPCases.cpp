// PvP contents, the spectator mode, the emporia state board and the duels.
#include <optional>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/net/PacketCaseGroups.h"
#include "client/net/ScriptPacketLoan.h"
#include "client/net/cases/CaseGroups.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/IPvPPort.h"
#include "client/net/ports/QdContentsBase.h"
#include "client/script/ScriptCall.h"

namespace {

// Handles spectator, PvP content and duel packets. Spectator packets go to the PvP port, with
// extra steps on certain grounds. Content packets go to the one current object in g_pkContents,
// which the content handlers share: they first check that it suits the packet, replace it if not,
// and then let it process the packet. Duel packets are passed to a script function chosen by
// packet number.
constexpr uint32_t kBattleSquareGround = 0x2000;
constexpr uint32_t kEventScriptGround = 0x2022;
constexpr uint16_t kPvPGameKind = 0xFF;

// False without a registry or a world; the && order means the ground is asked about only when a
// world exists.
bool IsWorldGround(uint32_t mask) {
  IDispatchRegistry* registry = Ports().registry;
  return registry != nullptr && registry->HasWorld() && registry->IsGroundAttr(mask);
}

bool OnObserverWatch(uint16_t, Kt::Stream& packet) {
  Kt::GUID player;
  packet.Pop(player);
  IPvPPort* pvp = Ports().pvp;
  if (pvp == nullptr) return true;
  pvp->ObserverWatch(player);
  if (IsWorldGround(kBattleSquareGround)) pvp->BattleSquareEnterObserver();
  // This test is separate from the one above, not an else, so a ground that passes both gets both
  // steps.
  if (IsWorldGround(kEventScriptGround)) {
    CallScript("EventScriptText", "SFRM_EVENT_SCRIPT_TEXT", 200016, 0.0f, 52, 80, 0, 0);
  }
  return true;
}

bool OnObserverEnd(uint16_t, Kt::Stream&) {
  IPvPPort* pvp = Ports().pvp;
  if (pvp == nullptr) return true;
  pvp->ObserverEnd();
  // Closes the window named in the script call of OnObserverWatch, under the same ground test.
  if (IsWorldGround(kEventScriptGround)) CloseWindowIfOpen(L"SFRM_EVENT_SCRIPT_TEXT");
  return true;
}

bool OnObserverTarget(uint16_t, Kt::Stream& packet) {
  Kt::GUID player;
  uint8_t left = 0;
  packet.Pop(player);
  packet.Pop(left);
  IPvPPort* pvp = Ports().pvp;
  if (pvp == nullptr) return true;
  // Only the value 1 means the target left; any other value, such as 0 or 2, starts watching the
  // player.
  if (left == 1) {
    pvp->ObserverTargetLeft(player);
  } else {
    pvp->ObserverWatch(player);
  }
  return true;
}

bool OnObserverRemove(uint16_t, Kt::Stream& packet) {
  Kt::GUID player;
  packet.Pop(player);
  if (IPvPPort* pvp = Ports().pvp) pvp->ObserverRemoveTarget(player);
  return true;
}

// A new content object in place of the current one; none for an unknown
// kind or without the PvP feature.
void ReplaceContent(std::optional<EContentKind> kind) {
  delete g_pkContents;
  IPvPPort* pvp = Ports().pvp;
  if (kind && pvp != nullptr) pvp->CreateContent(*kind);
}

// Matches whole values, not single bits: 4 gives PvPGame and 0x100 gives EmporiaBattle, but a
// combination such as 3 matches no case and gives no kind.
std::optional<EContentKind> ContentKindOfMask(uint16_t mask) {
  switch (mask) {
    case 1: case 2: case 4: case 8: case 0x80: return EContentKind::PvPGame;
    case 0x100: return EContentKind::EmporiaBattle;
    case 0x200: return EContentKind::ProtectDragon;
    default: return std::nullopt;
  }
}

bool OnContentStart(uint16_t type, Kt::Stream& packet) {
  uint16_t kind = 0;
  packet.Pop(kind);
  // The current content stays if its type shares a bit with the kind. A type of 0xFF is kept for
  // kind 4, but for 0x100 the result is 0 and it is replaced. Kind 0 shares no bit with anything,
  // so it replaces the content with none.
  if (g_pkContents == nullptr || (g_pkContents->GetType() & kind) == 0) ReplaceContent(ContentKindOfMask(kind));
  // Tested again because the replacement may have created nothing. The kind has already been
  // popped, so the content reads on after it.
  if (g_pkContents != nullptr) g_pkContents->ProcessPacket(type, packet);
  return true;
}

bool OnPvPGamePacket(uint16_t type, Kt::Stream& packet) {
  // Here the type must equal 0xFF exactly, as these packets carry no kind that this handler reads;
  // the content gets the packet from its current position.
  if (g_pkContents == nullptr || g_pkContents->GetType() != kPvPGameKind) ReplaceContent(EContentKind::PvPGame);
  if (g_pkContents != nullptr) g_pkContents->ProcessPacket(type, packet);
  return true;
}

const char* DuelScriptOf(uint16_t type) {
  switch (type) {
    case 30602: return "Net_PT_M_C_REQ_DUEL_PVP";
    case 30604: return "Net_PT_M_C_ANS_DUEL_PVP";
    case 30606: return "Net_PT_M_C_ERROR_DUEL_PVP";
    case 30610: return "Net_PT_M_C_NFY_DUEL_START_COUNT";
    case 30611: return "Net_PT_M_C_NFY_DUEL_END_COUNT";
    case 30612: return "Net_PT_M_C_NFY_DUEL_OUT_COUNT";
    case 30613: return "Net_PT_M_C_NFY_DUEL_BEGIN";
    // Among the numbers registered for OnDuelPacket, only 30614 reaches the default.
    default: return "Net_PT_M_C_NFY_DUEL_FINISH";
  }
}

// The duel scripts read the packet during the call only.
bool OnDuelPacket(uint16_t type, Kt::Stream& packet) {
  // The loan is a local object, so it lasts through the script call and ends when the handler
  // returns.
  ScriptPacketLoan loan(packet);
  CallScript(DuelScriptOf(type), loan.Value());
  return true;
}

bool OnDuelCountDownCancel(uint16_t, Kt::Stream&) {
  CallScript("CancelDuelCountDown", "FRM_DUEL_AREAOUT_COUNTDOWN");
  return true;
}

}  // namespace

// Registration comes before && ok in each line so that a failed one does not keep the later ones
// from running.
bool RegisterPvPCases(PacketRouter& router) {
  bool ok = RegisterPacketCases(router, {30000}, OnObserverWatch);
  ok = RegisterPacketCases(router, {30002}, OnObserverEnd) && ok;
  ok = RegisterPacketCases(router, {30004}, OnObserverTarget) && ok;
  ok = RegisterPacketCases(router, {30005}, OnObserverRemove) && ok;
  ok = RegisterPacketCases(router, {30503, 30504, 30505}, OnContentStart) && ok;
  ok = RegisterPacketCases(router, {30702, 34000}, OnPvPGamePacket) && ok;
  ok = RegisterPacketCases(router, {30802, 30808, 30809}, ForwardCase<EPacketReceiver::EmporiaState>) && ok;
  ok = RegisterPacketCases(router, {30602, 30604, 30606, 30610, 30611, 30612, 30613, 30614}, OnDuelPacket) && ok;
  ok = RegisterPacketCases(router, {30616}, OnDuelCountDownCancel) && ok;
  return ok;
}
