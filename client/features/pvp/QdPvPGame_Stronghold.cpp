// The PvP game's world-side state: captured strongholds with their range
// effects and links (type 2), love-mode objects, the bear timers and the
// escape button (type 128), and the camera the server points.
#include <algorithm>
#include <string>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/pvp/IPvPWorld.h"
#include "client/features/pvp/QdPvPGame.h"
#include "client/script/ScriptCall.h"
#include "rules/player/QdPlayer.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr int32_t kStrongholdLevels = 4;
constexpr int32_t kRedTeam = 1;
constexpr int32_t kBlueTeam = 2;

const char* CaptureParticleOf(int32_t team) {
  if (team == kRedTeam) return "efx_domination_range_01_red";
  if (team == kBlueTeam) return "efx_domination_range_01_blue";
  return nullptr;
}

void SetLoveBearTimer(int32_t team, int32_t seconds, int32_t flag) {
  if (team == kRedTeam || team == kBlueTeam) CallScript("SetLoveBearTimer", team, seconds, flag);
}

QdPlayer* LocalPlayer() { return dynamic_cast<QdPlayer*>(QdPilotMan::Get().GetPlayerUnit()); }

void SetEscapeFlag(uint8_t value) {
  if (QdPlayer* player = LocalPlayer()) player->SetEmergencyEscape(value);
}

}  // namespace

void QdPvPGame::RecvStrongholdValues(Kt::Stream& packet) {
  if (!IsStrongholdMode()) return;
  int32_t values[kStrongholdLevels] = {};
  for (int32_t& value : values) {
    if (!packet.Pop(value)) return;
  }
  for (int32_t level = 1; level <= kStrongholdLevels; ++level) strongholdValues_.emplace(level, values[level - 1]);
  BuildStrongholdLinks();
}

void QdPvPGame::BuildStrongholdLinks() {
  IPvPWorld& world = IPvPWorld::Current();
  if (!world.HasWorld()) return;
  for (const auto& [name, linked] : world.GetStrongholdLinks()) {
    for (const std::string& other : linked) {
      const SPvPStrongholdLink link{0, name, other};
      if (std::find(strongholdLinks_.begin(), strongholdLinks_.end(), link) == strongholdLinks_.end()) {
        strongholdLinks_.push_back(link);
      }
    }
  }
}

void QdPvPGame::RecvStrongholdOwner(Kt::Stream& packet) {
  if (!IsStrongholdMode()) return;
  std::string name;
  Kt::GUID entity;
  int32_t team = 0;
  if (!packet.Pop(name) || !packet.Pop(entity) || !packet.Pop(team) || name.empty() || entity.IsNull()) return;
  strongholdOwners_[name] = entity;
  IPvPWorld& world = IPvPWorld::Current();
  NiPoint3 at;
  if (!world.HasWorld() || !world.FindObjectPosition(name, at)) return;
  const auto recorded = captureEffects_.find(name);
  if (team == 0) {
    if (recorded == captureEffects_.end()) return;
    world.DetachParticle(recorded->second.slot);
    captureEffects_.erase(recorded);
    return;
  }
  const char* particle = CaptureParticleOf(team);
  if (particle == nullptr) return;
  if (recorded != captureEffects_.end()) {
    // A recapture by the other team shows that team's colour.
    if (recorded->second.team == team) return;
    world.DetachParticle(recorded->second.slot);
    captureEffects_.erase(recorded);
  }
  const int32_t slot = world.AttachParticle(particle, at);
  if (slot != -1) captureEffects_[name] = SCaptureEffect{slot, team};
}

void QdPvPGame::ClearStrongholds() {
  if (!captureEffects_.empty()) {
    IPvPWorld& world = IPvPWorld::Current();
    for (const auto& [name, effect] : captureEffects_) world.DetachParticle(effect.slot);
  }
  captureEffects_.clear();
  strongholdLinks_.clear();
  strongholdOwners_.clear();
  strongholdValues_.clear();
}

void QdPvPGame::RecvLoveObjectState(Kt::Stream& packet) {
  if (!IsLoveMode()) return;
  int32_t number = 0;
  uint8_t state = 0;
  if (!packet.Pop(number) || !packet.Pop(state)) return;
  IPvPWorld::Current().SetLoveObjectState(number, state);
}

void QdPvPGame::RecvLoveBearTimer(Kt::Stream& packet) {
  int32_t kind = 0;
  int32_t team = 0;
  uint16_t ms = 0;
  if (!packet.Pop(kind) || !packet.Pop(team) || !packet.Pop(ms)) return;
  const int32_t seconds = ms / 1000;
  switch (kind) {
    case 0:
      SetEscapeFlag(0);
      SetLoveBearTimer(team, -1, 0);
      return;
    case 1:
      SetEscapeFlag(0);
      XUI::CXUI_Manager::Instance().Close(L"BTN_EMERGENCY_ESCAPE");
      SetLoveBearTimer(team, seconds, 1);
      return;
    case 2:
      if (QdPlayer* player = LocalPlayer(); player != nullptr && int64_t{player->GetAbil(50722)} + player->GetAbil(50723) != 0) {
        XUI::CXUI_Manager::Instance().Call(L"BTN_EMERGENCY_ESCAPE", false, L"");
        player->SetEmergencyEscape(1);
      }
      SetLoveBearTimer(team, seconds, 0);
      return;
    default:
      return;
  }
}

void QdPvPGame::RecvCameraTarget(Kt::Stream& packet) {
  IPvPWorld& world = IPvPWorld::Current();
  uint8_t hasTarget = 0;
  if (!world.HasWorld() || !packet.Pop(hasTarget)) return;
  if (hasTarget == 0) {
    world.FollowWithCamera(nullptr);
    return;
  }
  Kt::GUID character;
  if (hasTarget == 1 && packet.Pop(character)) world.FollowWithCamera(&character);
}
