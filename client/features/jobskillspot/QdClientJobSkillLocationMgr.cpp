#include "client/features/jobskillspot/QdClientJobSkillLocationMgr.h"

#include <utility>
#include <vector>

#include "base/text/Stream.h"
#include "base/util/NeutralRegistry.h"
#include "client/features/jobskillspot/IJobSkillSpotWorld.h"

namespace {

// A narrow name's count and the state.
constexpr uint64_t kSmallestSpotBytes = sizeof(uint32_t) + SJobSkillLocationState::kWireSize;

class NoJobSkillSpotWorld : public IJobSkillSpotWorld {
 public:
  bool HasWorld() const override { return false; }
  bool FindSpotTrigger(const std::string&, SSpotTrigger&) const override { return false; }
  int32_t AttachParticle(const char*, const NiPoint3&) override { return -1; }
  void DetachParticle(int32_t) override {}
};

IJobSkillSpotWorld* g_pkJobSkillSpotWorld = nullptr;

IJobSkillSpotWorld& SpotWorld() {
  static NoJobSkillSpotWorld s_kNone;
  return g_pkJobSkillSpotWorld != nullptr ? *g_pkJobSkillSpotWorld : s_kNone;
}

bool PopSpot(Kt::Stream& kPacket, std::pair<std::string, SJobSkillLocationState>& kOut) {
  return kPacket.Pop(kOut.first) && kOut.second.ReadFromPacket(kPacket);
}

}  // namespace

QdClientJobSkillLocationMgr& QdClientJobSkillLocationMgr::Instance() {
  static QdClientJobSkillLocationMgr s_kInstance;
  return s_kInstance;
}

void QdClientJobSkillLocationMgr::SetWorld(IJobSkillSpotWorld* pkWorld) { g_pkJobSkillSpotWorld = pkWorld; }

// A list that ends early is dropped whole.
void QdClientJobSkillLocationMgr::RecvPacket(uint16_t usType, Kt::Stream& kPacket) {
  if (usType == PT_M_C_NFY_JOBSKILL_LOCATION_LIST) {
    uint32_t uiCount = 0;
    if (!kPacket.PopCount(uiCount, kSmallestSpotBytes)) return;
    std::vector<std::pair<std::string, SJobSkillLocationState>> kRead(uiCount);
    for (auto& kSpot : kRead) {
      if (!PopSpot(kPacket, kSpot)) return;
    }
    SJobSkillLocationState kHeld;
    for (const auto& kSpot : kRead) {
      if (!GetState(kSpot.first, kHeld)) Set(kSpot.first, kSpot.second);
    }
    for (const auto& kSpot : GetStates()) ApplySpot(kSpot.first, kSpot.second);
  } else if (usType == PT_M_C_NFY_JOBSKILL_LOCATION) {
    std::pair<std::string, SJobSkillLocationState> kSpot;
    if (!PopSpot(kPacket, kSpot)) return;
    Set(kSpot.first, kSpot.second);
    ApplySpot(kSpot.first, kSpot.second);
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
  SpotOff(kTrigger.kId);
  // One slot per trigger id: a second spot of the same id takes the place
  // of the first, whose particle went above.
  const int32_t iSlot = kWorld.AttachParticle(kState.bPresent ? "eff_spot_on" : "eff_spot_off", kTrigger.kPosition);
  if (iSlot >= 0) m_kSpots[kTrigger.kId] = iSlot;
}

void QdClientJobSkillLocationMgr::SpotOff(const std::string& kTriggerId) {
  const auto kFound = m_kSpots.find(kTriggerId);
  if (kFound == m_kSpots.end()) return;
  SpotWorld().DetachParticle(kFound->second);
  m_kSpots.erase(kFound);
}

NEUTRAL_HOOK(QdClientJobSkillLocationMgr, SetWorld, [] { return g_pkJobSkillSpotWorld != nullptr; });
