// The PvP game's world-side state: captured strongholds with their range
// effects and links (type 2), love-mode objects, the bear timers and the
// escape button (type 128), and the camera the server points.
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/pvp/IPvPWorld.h"
#include "client/features/pvp/QdPvPGame.h"
#include "client/script/ScriptCall.h"
#include "rules/player/QdPlayer.h"
#include "rules/skills/CEffect.h"
#include "rules/skills/QdUnitEffectMgr.h"
#include "rules/time/QdGameClock.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// The number of thresholds in the packet; they are stored under levels 1 to 4.
constexpr int32_t kStrongholdLevels = 4;
constexpr int32_t kRedTeam = 1;
constexpr int32_t kBlueTeam = 2;
constexpr uint32_t kEntityUnitType = 0x100;
constexpr uint16_t kStrongholdPointAbil = 7791;
// The wait the escape effect holds the player in.
constexpr int32_t kEmergencyEscapeEffect = 99803700;

// Null for a team other than the two, in which case no effect is attached.
const char* CaptureParticleOf(int32_t team) {
  if (team == kRedTeam) return "efx_domination_range_01_red";
  if (team == kBlueTeam) return "efx_domination_range_01_blue";
  return nullptr;
}

void SetLoveBearTimer(int32_t team, int32_t seconds, int32_t flag) {
  if (team == kRedTeam || team == kBlueTeam) CallScript("SetLoveBearTimer", team, seconds, flag);
}

// |point|, the lowest value taken as the highest.
int32_t Magnitude(int32_t point) {
  // The absolute value of the lowest int32_t does not fit the type and calling abs on it is
  // undefined, hence the separate case.
  return point == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : std::abs(point);
}

QdPlayer* LocalPlayer() { return dynamic_cast<QdPlayer*>(QdPilotMan::Get().GetPlayerUnit()); }

void SetEscapeFlag(uint8_t value) {
  if (QdPlayer* player = LocalPlayer()) player->SetEmergencyEscape(value);
}

}  // namespace

void QdPvPGame::RecvStrongholdValues(Kt::Stream& packet) {
  if (!IsStrongholdMode()) return;
  int32_t values[kStrongholdLevels] = {};
  // All four are read before any is stored, so a short packet leaves the thresholds unchanged.
  for (int32_t& value : values) {
    if (!packet.Pop(value)) return;
  }
  // emplace does not overwrite: a level that already has a threshold keeps it until
  // ClearStrongholds empties the table.
  for (int32_t level = 1; level <= kStrongholdLevels; ++level) strongholdValues_.emplace(level, values[level - 1]);
  BuildStrongholdLinks();
}

void QdPvPGame::BuildStrongholdLinks() {
  IPvPWorld& world = IPvPWorld::Current();
  if (!world.HasWorld()) return;
  for (const auto& [name, linked] : world.GetStrongholdLinks()) {
    for (const std::string& other : linked) {
      const SPvPStrongholdLink link{0, name, other};
      // A link equal to one already listed is skipped, so building again after another packet adds
      // no duplicates.
      if (std::find(strongholdLinks_.begin(), strongholdLinks_.end(), link) == strongholdLinks_.end()) {
        strongholdLinks_.push_back(link);
      }
    }
  }
}

// Records which entity stands for the stronghold, announces the team, then adjusts the range
// effect. The first two steps work without a loaded world; only the effect needs a position in it.
void QdPvPGame::RecvStrongholdOwner(Kt::Stream& packet) {
  if (!IsStrongholdMode()) return;
  std::string name;
  Kt::GUID entity;
  int32_t team = 0;
  if (!packet.Pop(name) || !packet.Pop(entity) || !packet.Pop(team) || name.empty() || entity.IsNull()) return;
  // GetEntityPoint goes through this entry to reach the unit that carries the points.
  strongholdOwners_[name] = entity;
  // The team message tells who holds it now.
  Kt::Stream message;
  message.Push(team);
  ShowTeamMessage(message);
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
  // The effect shown first stays until the stronghold has no owner.
  if (recorded != captureEffects_.end()) return;
  const int32_t slot = world.AttachParticle(particle, at);
  // A failed attach, -1, is not recorded, so the next owner packet for this stronghold can try
  // again.
  if (slot != -1) captureEffects_[name] = SCaptureEffect{slot, team};
}

void QdPvPGame::ClearStrongholds() {
  IPvPWorld& world = IPvPWorld::Current();
  // The slots are known only from this map, so the effects must be detached before it is cleared.
  for (const auto& [name, effect] : captureEffects_) world.DetachParticle(effect.slot);
  captureEffects_.clear();
  strongholdLinks_.clear();
  strongholdOwners_.clear();
  strongholdValues_.clear();
}

// Whole seconds left of the escape wait, or -1 when none is running: the button must be active,
// the player's escape flag set and the effect present. A wait that has run out gives 0, not -1.
int32_t QdPvPGame::GetEmergencyEscapeTime() const {
  if (XUI::CXUI_Manager::Instance().FindActive(L"BTN_EMERGENCY_ESCAPE") == nullptr) return -1;
  QdPlayer* player = LocalPlayer();
  if (player == nullptr || QdPilotMan::Get().GetPlayerActor() == nullptr || player->GetEmergencyEscape() == 0) {
    return -1;
  }
  CEffect* effect = player->GetEffectMgr().FindEffect(kEmergencyEscapeEffect, false);
  if (effect == nullptr) return -1;
  // On the effects' clock, the server's elapsed time; wide, so that no
  // start or duration can wrap it.
  const int64_t now = Kt::TSingleton<QdGameClock>::Instance().GetServerElapsedTime();
  // With a start of 10000, a duration of 5000 and the clock at 12500, 2500 remain, which the
  // division rounds down to 2 seconds.
  const int64_t left = static_cast<int64_t>(effect->GetStartTime()) + effect->GetDurationTime() - now;
  return static_cast<int32_t>(std::max<int64_t>(0, left) / 1000);
}

void QdPvPGame::RecvLoveObjectState(Kt::Stream& packet) {
  if (!IsLoveMode()) return;
  int32_t number = 0;
  uint8_t state = 0;
  if (!packet.Pop(number) || !packet.Pop(state)) return;
  IPvPWorld::Current().SetLoveObjectState(number, state);
}

// Kind 0 drops the escape flag and passes -1 as the seconds, kind 1 also closes the escape button,
// and kind 2 may offer it. The time is 16 bits of milliseconds, so at most 65 whole seconds.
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
      // The button is offered only if the two values do not add up to 0. The sum is made in 64
      // bits so that it cannot overflow.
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
    // Null sends the camera back to the local player's own actor, as QdPvPWorld::FollowWithCamera
    // shows.
    world.FollowWithCamera(nullptr);
    return;
  }
  Kt::GUID character;
  if (hasTarget == 1 && packet.Pop(character)) world.FollowWithCamera(&character);
}

// Follows name, owner entity, pilot and unit to the point value; a break anywhere in that chain
// gives 0. The sign tells the side: positive is treated as team 1, negative as team 2.
int32_t QdPvPGame::GetEntityPoint(const std::string& name) const {
  if (name.empty() || !IPvPWorld::Current().HasWorld()) return 0;
  const auto owner = strongholdOwners_.find(name);
  if (owner == strongholdOwners_.end()) return 0;
  const QdPilot* pilot = QdPilotMan::Get().FindPilot(owner->second);
  const CUnit* unit = pilot != nullptr ? pilot->GetUnit() : nullptr;
  return unit != nullptr && (unit->UnitType() & kEntityUnitType) != 0 ? unit->GetAbil(kStrongholdPointAbil) : 0;
}

int32_t QdPvPGame::GetEntityLevel(const std::string& name) const {
  return GetLevelByPoint(Magnitude(GetEntityPoint(name)));
}

// Counts the links at this stronghold whose state equals its own. Both come from earlier calls,
// UpdateStrongholdLink for the links and UpdateStrongholdTrigger for the stronghold, so they
// should be up to date first.
int32_t QdPvPGame::GetEntityLink(const std::string& name) const {
  int32_t state = 0;
  if (!IPvPWorld::Current().GetStrongholdState(name, state)) return 0;
  int32_t count = 0;
  for (const SPvPStrongholdLink& link : strongholdLinks_) {
    if ((link.first == name || link.second == name) && static_cast<int32_t>(link.state) == state) ++count;
  }
  return count;
}

int32_t QdPvPGame::GetPointByLevel(int32_t level) const {
  const auto found = strongholdValues_.find(level);
  return found != strongholdValues_.end() ? found->second : 0;
}

// Expects a size without sign and thresholds that rise with the level. With 100, 200, 300 and 400,
// 50 gives level 0, 100 gives 1 and 250 gives 2.
int32_t QdPvPGame::GetLevelByPoint(int32_t point) const {
  for (auto it = strongholdValues_.begin(); it != strongholdValues_.end(); ++it) {
    const auto [level, threshold] = *it;
    if (point < threshold) return level - 1;
    // The top threshold itself still counts as the level below.
    if (point == threshold) return std::next(it) == strongholdValues_.end() ? level - 1 : level;
  }
  return 0;
}

void QdPvPGame::UpdateStrongholdLink() {
  // Without thresholds no link can be held.
  if (!IsStrongholdMode() || strongholdValues_.empty()) return;
  // The first level's threshold is what an end needs to count as held. In 64 bits it can be
  // negated without overflow.
  const int64_t held = strongholdValues_.begin()->second;
  for (SPvPStrongholdLink& link : strongholdLinks_) {
    const int64_t first = GetEntityPoint(link.first);
    const int64_t second = GetEntityPoint(link.second);
    // A link belongs to a side only when both ends do. With a threshold of 100, ends of 150 and
    // 100 give 1, -120 and -100 give 2, and 150 and -120 give 0.
    if (first >= held && second >= held) {
      link.state = 1;
    } else if (first <= -held && second <= -held) {
      link.state = 2;
    } else {
      link.state = 0;
    }
  }
  IPvPWorld::Current().RedrawStrongholdLinks(strongholdLinks_);
}

void QdPvPGame::UpdateStrongholdTrigger() {
  if (!IsStrongholdMode()) return;
  IPvPWorld& world = IPvPWorld::Current();
  for (const SPvPStrongholdLink& link : strongholdLinks_) {
    int32_t unused = 0;
    // The state itself is not used; the call only checks that both ends exist as strongholds.
    if (!world.GetStrongholdState(link.first, unused) || !world.GetStrongholdState(link.second, unused)) continue;
    for (const std::string* end : {&link.first, &link.second}) {
      const int32_t point = GetEntityPoint(*end);
      // The level from the size of the point, the owner from its sign.
      const int32_t level = GetLevelByPoint(Magnitude(point));
      // With a first threshold of 100, -150 is level 1 and goes to team 2, while 60 is level 0 and
      // leaves the stronghold neutral.
      world.SetStrongholdState(*end, level == 0 ? 0 : point <= 0 ? 2 : 1);
    }
  }
}
