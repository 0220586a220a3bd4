/*
 * Turns four packet types into spot states, marker particles and gathering steps of the player.
 * Spot packets first update the inherited state table and then pass through ApplySpot, which finds
 * the trigger, takes its old particle away and attaches the one for the new state, with the slot
 * kept in m_kSpots. Gathering packets store nothing here: they act at once on the gatherer and
 * read its current action to decide whether a stop or result applies. The world and the gatherer
 * are global pointers set from outside; do-nothing objects answer while they are null.
 */
#include "client/features/jobskillspot/QdClientJobSkillLocationMgr.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/text/Stream.h"
#include "base/util/NeutralRegistry.h"
#include "client/features/jobskillspot/IJobSkillGatherer.h"
#include "client/features/jobskillspot/IJobSkillSpotWorld.h"

namespace {

class NoJobSkillSpotWorld : public IJobSkillSpotWorld {
 public:
  bool HasWorld() const override { return false; }
  bool FindSpotTrigger(const std::string&, SSpotTrigger&) const override { return false; }
  // The -1 keeps SpotOn from recording a slot.
  int32_t AttachParticle(const char*, const NiPoint3&) override { return -1; }
  void DetachParticle(int32_t) override {}
};

// With no current action and no skill definitions, a start, a stop and a result all return early.
class NoJobSkillGatherer : public IJobSkillGatherer {
 public:
  bool HasCurrentAction() const override { return false; }
  std::string CurrentActionType() const override { return std::string(); }
  int32_t CurrentActionSkillAbil(uint16_t) const override { return 0; }
  void SetActionParam(int32_t, const char*) override {}
  void SetActionParamInt(int32_t, int32_t) override {}
  void ChangeActionOnNextUpdate() override {}
  void TransitAction(const std::string&) override {}
  void FacePoint(const NiPoint3&) override {}
  void FaceDirection(uint8_t) override {}
  bool FindSkill(int32_t, uint16_t, std::string&, int32_t&) const override { return false; }
  void ShowGatherTimer(int32_t, int32_t) override {}
  void CloseGatherTimer() override {}
  void SetToggleState(int32_t, bool) override {}
  void PlaySound(const wchar_t*) override {}
};

constexpr const char* kJobSkillAction = "JOB_SKILL";
// Parameter keys set on the player's action: kParamEnd takes "end", kParamSuccess "SUCCESS",
// kParamLoop "STOP_LOOP" and kParamGatherTime the milliseconds from the start packet.
constexpr int32_t kParamEnd = 1;
constexpr int32_t kParamSuccess = 20010;
constexpr int32_t kParamLoop = 20200;
constexpr int32_t kParamGatherTime = 20110817;
// The job skill whose quick-slot icon a gathering lights.
constexpr uint16_t kToggleAbil = 2061;

// Neither object is owned: whoever sets a pointer must keep the object alive until the pointer is
// replaced or set to null.
IJobSkillSpotWorld* g_pkJobSkillSpotWorld = nullptr;
IJobSkillGatherer* g_pkJobSkillGatherer = nullptr;

IJobSkillSpotWorld& SpotWorld() {
  static NoJobSkillSpotWorld s_kNone;
  return g_pkJobSkillSpotWorld != nullptr ? *g_pkJobSkillSpotWorld : s_kNone;
}

// The name precedes the state. A false return may leave kOut partly filled, so the caller must
// drop it.
bool PopSpot(Kt::Stream& kPacket, std::pair<std::string, SJobSkillLocationState>& kOut) {
  return kPacket.Pop(kOut.first) && kOut.second.ReadFromPacket(kPacket);
}

IJobSkillGatherer& Gatherer() {
  static NoJobSkillGatherer s_kNone;
  return g_pkJobSkillGatherer != nullptr ? *g_pkJobSkillGatherer : s_kNone;
}

// The type check keeps a stop or result that arrives late from ending another action the player
// has begun since.
bool IsGathering(const IJobSkillGatherer& kGatherer) {
  return kGatherer.HasCurrentAction() && kGatherer.CurrentActionType() == kJobSkillAction;
}

void ToggleOff(IJobSkillGatherer& kGatherer) {
  // The toggle is read from the current action, so this has to run before a transition replaces
  // that action.
  const int32_t iToggle = kGatherer.CurrentActionSkillAbil(kToggleAbil);
  if (iToggle > 0) kGatherer.SetToggleState(iToggle, false);
}

}  // namespace

QdClientJobSkillLocationMgr& QdClientJobSkillLocationMgr::Instance() {
  static QdClientJobSkillLocationMgr s_kInstance;
  return s_kInstance;
}

void QdClientJobSkillLocationMgr::SetWorld(IJobSkillSpotWorld* pkWorld) { g_pkJobSkillSpotWorld = pkWorld; }

void QdClientJobSkillLocationMgr::SetGatherer(IJobSkillGatherer* pkGatherer) { g_pkJobSkillGatherer = pkGatherer; }

// A list that ends early is dropped whole.
void QdClientJobSkillLocationMgr::RecvPacket(uint16_t usType, Kt::Stream& kPacket) {
  if (usType == PT_M_C_NFY_JOBSKILL_LOCATION_LIST) {
    if (!ReadFromPacket(kPacket)) return;
    // Goes over the whole table and not just this packet's spots, so spots held from earlier lists
    // are marked again too.
    for (const auto& kSpot : GetStates()) ApplySpot(kSpot.first, kSpot.second);
  } else if (usType == PT_M_C_NFY_JOBSKILL_LOCATION) {
    std::pair<std::string, SJobSkillLocationState> kSpot;
    if (!PopSpot(kPacket, kSpot)) return;
    // Stored before the world is asked, so the kind and the active byte are known even while no
    // world is loaded.
    Set(kSpot.first, kSpot.second);
    ApplySpot(kSpot.first, kSpot.second);
  } else if (usType == PT_M_C_NFY_JOBSKILL_GATHER) {
    RecvGather(kPacket);
  } else if (usType == PT_M_C_NFY_JOBSKILL_GATHER_RESULT) {
    RecvGatherResult(kPacket);
  }
}

// A start whose fields end early starts nothing. Without a definition of
// the skill there is no action to start: the player is only turned.
void QdClientJobSkillLocationMgr::RecvGather(Kt::Stream& kPacket) {
  IJobSkillGatherer& kGatherer = Gatherer();
  uint8_t byStart = 0;
  if (!kPacket.Pop(byStart)) return;
  if (byStart == 0) {
    if (!IsGathering(kGatherer)) return;
    // A stop only sets parameters on the action and forces no transition, unlike a result with its
    // stop byte set.
    kGatherer.SetActionParam(kParamEnd, "end");
    kGatherer.SetActionParam(kParamLoop, "STOP_LOOP");
    ToggleOff(kGatherer);
    return;
  }
  int32_t iSkillNo = 0;
  std::string kSpotName;
  int32_t iGatherTime = 0;
  if (!kPacket.Pop(iSkillNo) || !kPacket.Pop(kSpotName) || !kPacket.Pop(iGatherTime)) return;
  if (!kGatherer.HasCurrentAction()) return;
  FaceGatherObject(kSpotName, kGatherer);
  std::string kActionName;
  int32_t iToggle = 0;
  if (iSkillNo <= 0 || !kGatherer.FindSkill(iSkillNo, kToggleAbil, kActionName, iToggle)) return;
  // The time goes onto the current action before the change is requested, as the transition may
  // put another action in its place.
  kGatherer.SetActionParamInt(kParamGatherTime, iGatherTime);
  kGatherer.ChangeActionOnNextUpdate();
  kGatherer.TransitAction(kActionName);
  kGatherer.ShowGatherTimer(iSkillNo, iGatherTime);
  if (iToggle > 0) kGatherer.SetToggleState(iToggle, true);
}

// The timer closes whatever follows.
void QdClientJobSkillLocationMgr::RecvGatherResult(Kt::Stream& kPacket) {
  IJobSkillGatherer& kGatherer = Gatherer();
  kGatherer.CloseGatherTimer();
  uint8_t byStop = 0;
  uint8_t bySuccess = 0;
  // Both bytes must be there: a result cut short closes the timer but leaves the action as it is.
  if (!kPacket.Pop(byStop) || !kPacket.Pop(bySuccess) || !IsGathering(kGatherer)) return;
  kGatherer.SetActionParam(kParamEnd, "end");
  if (bySuccess != 0) {
    kGatherer.SetActionParam(kParamSuccess, "SUCCESS");
    kGatherer.PlaySound(L"job-success");
  } else {
    kGatherer.PlaySound(L"job-fail");
  }
  // Without the stop byte the loop parameter, the icon and the current action are left alone.
  if (byStop == 0) return;
  kGatherer.SetActionParam(kParamLoop, "STOP_LOOP");
  ToggleOff(kGatherer);
  kGatherer.ChangeActionOnNextUpdate();
  kGatherer.TransitAction("a_idle");
}

// "LOOK_AT" is a mode, then a comma and what the mode needs: 1 faces the
// spot, 2 the trigger named after the comma, 3 turns to one side (8 for a
// bare mode, else 4).
void QdClientJobSkillLocationMgr::FaceGatherObject(const std::string& kName, IJobSkillGatherer& kGatherer) {
  IJobSkillSpotWorld& kWorld = SpotWorld();
  IJobSkillSpotWorld::SSpotTrigger kTrigger;
  if (kName.empty() || !kWorld.HasWorld() || !kWorld.FindSpotTrigger(kName, kTrigger)) return;
  std::string kLookAt = kTrigger.kLookAt;
  kLookAt.erase(std::remove(kLookAt.begin(), kLookAt.end(), ' '), kLookAt.end());
  if (kLookAt.empty()) return;
  const std::string::size_type uiComma = kLookAt.find(',');
  // Without a comma uiComma is npos and substr takes the whole text. Text that is no number gives
  // 0 and a number too large is clamped by strtol, so neither matches a mode.
  const long lMode = std::strtol(kLookAt.substr(0, uiComma).c_str(), nullptr, 10);
  if (lMode == 1) {
    kGatherer.FacePoint(kTrigger.kPosition);
  } else if (lMode == 2) {
    IJobSkillSpotWorld::SSpotTrigger kOther;
    if (uiComma != std::string::npos && kWorld.FindSpotTrigger(kLookAt.substr(uiComma + 1), kOther)) {
      kGatherer.FacePoint(kOther.kPosition);
    }
  } else if (lMode == 3) {
    kGatherer.FaceDirection(uiComma == std::string::npos ? 8 : 4);
  }
}

bool QdClientJobSkillLocationMgr::GetLocationKind(const std::string& kName, int32_t& iOut) const {
  return GetSecondNumber(kName, iOut);
}

bool QdClientJobSkillLocationMgr::IsLocationActive(const std::string& kName) const { return IsPresent(kName); }

// The spot's present byte is its on or off mark, the timed byte whether it
// is marked at all.
void QdClientJobSkillLocationMgr::ApplySpot(const std::string& kName, const SJobSkillLocationState& kState) {
  IJobSkillSpotWorld& kWorld = SpotWorld();
  IJobSkillSpotWorld::SSpotTrigger kTrigger;
  if (!kWorld.HasWorld() || !kState.bTimed || !kWorld.FindSpotTrigger(kName, kTrigger) || kTrigger.bNoEffect) return;
  // Off comes before on, since SpotOn overwrites the slot number and the old particle could then
  // no longer be detached. The key is the trigger's own id, so names that differ only in case
  // share one slot.
  SpotOff(kTrigger.kId);
  SpotOn(kTrigger, kState.bPresent ? "eff_spot_on" : "eff_spot_off");
}

// One slot per trigger id: a second spot of the same id takes the place of
// the first, whose particle its SpotOff took away.
void QdClientJobSkillLocationMgr::SpotOn(const IJobSkillSpotWorld::SSpotTrigger& kTrigger, const char* pcParticle) {
  IJobSkillSpotWorld& kWorld = SpotWorld();
  if (!kWorld.HasWorld()) return;
  const int32_t iSlot = kWorld.AttachParticle(pcParticle, kTrigger.kPosition);
  if (iSlot >= 0) m_kSpots[kTrigger.kId] = iSlot;
}

void QdClientJobSkillLocationMgr::SpotOff(const std::string& kTriggerId) {
  const auto kFound = m_kSpots.find(kTriggerId);
  if (kFound == m_kSpots.end()) return;
  // The slot is read through the iterator, so the entry is erased only after the detach.
  SpotWorld().DetachParticle(kFound->second);
  m_kSpots.erase(kFound);
}

NEUTRAL_HOOK(QdClientJobSkillLocationMgr, SetWorld, [] { return g_pkJobSkillSpotWorld != nullptr; });
NEUTRAL_HOOK(QdClientJobSkillLocationMgr, SetGatherer, [] { return g_pkJobSkillGatherer != nullptr; });
