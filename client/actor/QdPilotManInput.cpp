/*
 * Routes input to pilots: a remote key carries a server packet for the pilot named in it, while a
 * local key can drive just the player's own pilot. A local key passes first through the summoner
 * window, then through checks on the pilot and its current action, and only then becomes an
 * action. The result is true for input that was dropped as well as for input that was handled.
 */
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/actor/ActionPackets.h"
#include "client/actor/ActorServices.h"
#include "client/actor/MovePackets.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorMonster.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdInput.h"
#include "client/app/QdOption.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "engine/system/NiLogger.h"

namespace {

// Subtracted from a remote key to get the packet number that ProcessPacketInput switches on: key
// 100081 gives 81, the projectile notice.
constexpr uint32_t kPacketKeyBase = 100000;
constexpr uint16_t kProjectileNotice = 81;
// TakeSummonerKey looks for a direction only up to this key; keys above it have none.
constexpr uint32_t kLastDirectionKey = 1126;
constexpr uint32_t kPickUpKey = 1057;
// The held-key-only mode of an action: its integer parameter 40001 is 1.
constexpr int32_t kParamHeldKeysOnly = 40001;
// A world object of this kind near the player takes the pick-up key.
constexpr int32_t kKindTakesPickUp = 2;
constexpr int32_t kTextPendingSelection = 401620;

// The summoner window's direction of an arrow key; 0 for other keys.
int32_t SummonerDirection(uint32_t ukey) {
  // Keys 1122 and 1125 lie between the arrow keys but have no direction, so they fall to 0.
  switch (ukey) {
    case 1121:
      return 4;
    case 1123:
      return 1;
    case 1124:
      return 2;
    case 1126:
      return 8;
    default:
      return 0;
  }
}

bool IsSummonerKey(uint32_t ukey) { return ukey == 3001 || ukey == 3002 || ukey == 3013 || ukey == 3014; }

// Gives 0 while no frame counter is installed; the number is used for log lines.
int32_t PilotInputFrameNumber() {
  const auto& frameNumber = ActorServices::Get().frameNumber;
  return frameNumber ? frameNumber() : 0;
}

}  // namespace

// The remote test comes first, so m_bInputLocked holds back local keys while server packets still
// get through. A local key with a null pilot GUID is dropped.
bool QdPilotMan::ProcessInput(QdInput* input) {
  if (input == nullptr) return true;
  if (input->IsRemoteKey()) return ProcessPacketInput(*input);
  if (!input->IsLocalKey() || m_bInputLocked || input->GetPilotGuid() == Kt::GUID::NullData()) return true;
  return ProcessLocalKey(*input);
}

// A true result ends the handling of the key, and consumed is then what ProcessLocalKey returns.
// On false, consumed is untouched and the key goes on to the pilot.
bool QdPilotMan::TakeSummonerKey(const QdInput& input, bool& consumed) {
  const ActorServices& services = ActorServices::Get();
  const bool summonerOpen = services.summonerOpen && services.summonerOpen();
  const auto resetSelection = [&services] {
    if (services.summonerResetSelection) services.summonerResetSelection();
  };
  const uint32_t ukey = input.GetUKey();
  if (ukey > kLastDirectionKey && ukey != kPickUpKey) {
    // An open window swallows its own keys. Any other key above the direction range resets the
    // selection and goes on to the pilot.
    if (summonerOpen && IsSummonerKey(ukey)) return consumed = true;
    resetSelection();
    return false;
  }
  if (ukey == kPickUpKey) {
    const bool editFocus = services.editFocus && services.editFocus();
    // Selecting happens on a release without edit focus, so the press is dealt with apart. An open
    // window swallows it; near an object of kind 2 it ends unconsumed, and ProcessInput returns
    // false without an action being made.
    if (input.IsPressed() || editFocus) {
      if (summonerOpen) return consumed = true;
      if (services.objectKindNearPlayer && services.objectKindNearPlayer() == kKindTakesPickUp) {
        consumed = false;
        return true;
      }
      return false;
    }
    if (m_pkPlayerActor == nullptr) return false;
    // The next selection is tried before the pending one, and the first that answers true takes
    // the key.
    if (services.summonerSelectNext && services.summonerSelectNext()) return consumed = true;
    if (services.pendingSelection && services.pendingSelection(true)) {
      ActorServices::Warn(kTextPendingSelection, 1, true);
      return consumed = true;
    }
    return false;
  }
  const int32_t direction = SummonerDirection(ukey);
  if (direction != 0 && summonerOpen) {
    // The selection moves on the release, but the press is consumed too, so arrow keys do not
    // reach the pilot while the window is open.
    if (!input.IsPressed() && services.summonerSelect) services.summonerSelect(direction);
    return consumed = true;
  }
  // An arrow key with the window closed leaves the selection alone; the other keys that get here
  // reset it.
  if (direction == 0) resetSelection();
  return false;
}

// The gates differ in their result. A missing or frozen pilot, an action that reads held keys and
// a pending change of action give true; no current action, a USE_COMBO action and a key that makes
// no action give false.
bool QdPilotMan::ProcessLocalKey(QdInput& input) {
  bool consumed = true;
  if (TakeSummonerKey(input, consumed)) return consumed;

  // A mismatch is logged and no more: the key still goes to m_pkPlayerPilot.
  if (FindPilot(input.GetPilotGuid()) != m_pkPlayerPilot) {
    NiLogger(9, "[WARNING](%s-%d) pkPilot == GetPlayerPilot()\n", "QdPilotMan::ProcessInput", __LINE__);
  }
  QdPilot* pilot = m_pkPlayerPilot;
  if (pilot == nullptr || pilot->IsFrozen()) {
    NiLogger(9, "[WARNING](%s-%d) PlayerPilot is frozen or null\n", "QdPilotMan::ProcessInput", __LINE__);
    // An input that carries a packet waits for a pilot still being built.
    if (pilot == nullptr &&
        BufferReservedPilotPacket(input.GetPilotGuid(), input.GetPacket(), static_cast<int32_t>(input.GetUKey()))) {
      return true;
    }
    NiLogger(10, "[QdPilotMan] %s pilot action packet received but not process(%s)(%d)\n",
             MB(input.GetPilotGuid().str()).c_str(), pilot == nullptr ? "pilot null" : "pilot frozen", PilotInputFrameNumber());
    return true;
  }
  auto* actor = dynamic_cast<QdActor*>(m_pkPlayerActor);
  QdAction* current = actor != nullptr ? actor->GetAction() : nullptr;
  if (current == nullptr) return false;

  const ActorServices& services = ActorServices::Get();
  IWorld* world = IWorld::GetCurrent();
  const int32_t ukey = static_cast<int32_t>(input.GetUKey());
  // Such an action is told whether the key bound in the options is held at this moment, not
  // whether this event was a press, and no new action is created.
  if (world != nullptr && services.keyHeld && current->GetParamInt(kParamHeldKeysOnly) == 1) {
    pilot->UpdateInputKeyState(ukey, world->GetAccumTime(), services.keyHeld(QdOption::Instance().GetBoundKey(ukey)));
    return true;
  }
  if (current->IsChangeToNextActionOnNextUpdate()) return true;
  if (current->GetScriptParam("USE_COMBO") == "TRUE") return false;

  UpdateDirectionSlot(input.GetUKey(), input.IsPressed());
  QdAction* action = pilot->CreateAction(input);
  if (action == nullptr) return false;
  // Moving on one's own ends following.
  const Kt::GUID& leader = actor->GetFollowInfo().kLeader;
  // A disabled action does not end following, and an actor that is its own leader has nobody to
  // leave.
  if (action->GetEnable() && actor->IsNowFollowing() && leader != pilot->GetGuid()) {
    actor->RequestFollowActor(leader, QdActor::FOLLOW_STOP, false);
  }
  return pilot->ProcessAction(action, false);
}

// Null means either that the packet was put aside for a reserved pilot or that it was dropped, so
// callers just stop. Only a missing pilot gets its packet buffered; for a frozen one it is logged
// and dropped.
QdPilot* QdPilotMan::PilotOfPacket(const Kt::GUID& guid, QdInput& input) {
  QdPilot* pilot = FindPilot(guid);
  if (pilot == nullptr && BufferReservedPilotPacket(guid, input.GetPacket(), static_cast<int32_t>(input.GetUKey()))) {
    return nullptr;
  }
  if (pilot != nullptr && !pilot->IsFrozen()) return pilot;
  NiLogger(10, "[QdPilotMan] %s pilot action(0x%0X) packet received but not process(%s)(%d)\n",
           MB(guid.str()).c_str(), static_cast<unsigned int>(reinterpret_cast<uintptr_t>(&input)),
           pilot == nullptr ? "pilot null" : "pilot frozen", PilotInputFrameNumber());
  return nullptr;
}

bool QdPilotMan::ProcessPacketInput(QdInput& input) {
  Kt::Stream* packet = input.GetPacket();
  if (packet == nullptr) {
    client::AssertLine("QdPilotMan::ProcessInput", __LINE__, "pkPacket");
    return true;
  }
  switch (input.GetUKey() - kPacketKeyBase) {
    case kProjectileNotice:
      if (ActorServices::Get().projectileNotice) ActorServices::Get().projectileNotice(*packet);
      break;
    case PT_M_C_NFY_ACTION2: {
      SActionNotify notify;
      // The header is read alone first because its GUID is needed to find the pilot; the body is
      // read once there is one to receive it.
      if (!notify.kHeader.ReadFromPacket(*packet)) {
        client::Error("QdPilotMan::ProcessInput", "action notification shorter than its header");
        break;
      }
      QdPilot* pilot = PilotOfPacket(notify.kHeader.kGuid, input);
      if (pilot == nullptr) break;
      // A broken result list ends the results read; the action still comes.
      ReadActionNotifyBody(*packet, notify);
      pilot->RecvNfyAction(notify);
      // The monster talks by the state that ApplyNotifyToUnit stores in its unit, since both take
      // it from NotifiedUnitState.
      if (auto* monster = dynamic_cast<QdActorMonster*>(pilot->GetWorldObject())) {
        monster->TalkOnAction(static_cast<int32_t>(QdPilot::NotifiedUnitState(notify.kHeader)));
      }
      break;
    }
    case PT_M_C_NFY_UPDATE_DIRECTION: {
      SDirectionNotify notify;
      if (!ReadDirectionNotify(*packet, notify)) {
        client::Error("QdPilotMan::ProcessInput", "direction update shorter than its fields");
        break;
      }
      client::OutputDebug("PT_M_C_NFY_UPDATE_DIRECTION dwDirectionTerm:%d\n", notify.dwTerm);
      QdPilot* pilot = PilotOfPacket(notify.kGuid, input);
      // The direction sits in the high four bits, so a byte of 0x13 gives 1.
      if (pilot != nullptr) pilot->SetActorDirection(notify.byDirection >> 4, notify.dwTerm, notify.kPos);
      break;
    }
    default:
      break;
  }
  // Packets count as consumed even when they are malformed, of an unknown number or without a
  // pilot.
  return true;
}
