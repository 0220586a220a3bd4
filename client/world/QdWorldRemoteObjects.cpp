// Animations triggers start on map puppets by name: queued when a trigger
// fires, started by the frame once their delay (or a random start) comes,
// followed by their next animation when done. What goes wrong is shown in a
// box; a queued entry whose puppet is gone shows it once and is dropped.
#include "base/util/ClockService.h"
#include "base/util/Random.h"
#include "client/world/QdPuppet.h"
#include "client/world/QdWorld.h"
#include "client/world/objects/ClientServices.h"
#include "engine/system/NiQuaternion.h"

namespace {

constexpr uint32_t kRandomTryPeriod = 200;  // ms between random-start tries
constexpr int32_t kRandomStartChance = 30;  // of 100

// The puppet of the name in the current world; null (logged) otherwise.
QdPuppet* FindPuppet(const std::string& kName) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return nullptr;
  QdIWorldObject* pkObject = pkWorld->FindObjectByName(kName.c_str());
  if (pkObject == nullptr) {
    client::MessageBox(client::GameTitle(), "Not Found Object [%s]",
                       kName.c_str());
    return nullptr;
  }
  QdPuppet* pkPuppet = dynamic_cast<QdPuppet*>(pkObject);
  if (pkPuppet == nullptr)
    client::MessageBox(client::GameTitle(), "Object[%s] is not Puppet",
                       kName.c_str());
  return pkPuppet;
}

}  // namespace

// A puppet has at most one entry, held from queueing until its start animation ends, so a trigger
// firing again in that time is dropped. Both ticks start at now, which puts the first random try
// 200 ms after queueing.
void QdWorld::StartRemoteObject(STriggerRemoteObject kRemote) {
  if (FindPuppet(kRemote.kTargetName) == nullptr) return;
  if (IsRemoteObjectQueued(kRemote.kTargetName)) return;
  const uint32_t uiNow = Kt::ClockService::Current().Tick();
  m_kContPuppetAniQueue.push_back({std::move(kRemote), uiNow, uiNow, false});
}

bool QdWorld::IsRemoteObjectQueued(const std::string& kTargetName) const {
  for (const SPuppetAniRequest& kRequest : m_kContPuppetAniQueue) {
    if (kRequest.kRemote.kTargetName == kTargetName) return true;
  }
  return false;
}

// A missing puppet counts as not playing, which is what lets UpdatePuppetAniQueue drop a started
// entry whose puppet is gone.
bool QdWorld::IsPuppetAniPlaying(std::string kName) {
  const QdPuppet* pkPuppet = FindPuppet(kName);
  return pkPuppet != nullptr && !pkPuppet->IsAnimationDone();
}

void QdWorld::PlayPuppetAni(std::string kName, std::string kAnimationID) {
  if (kName.empty() || kAnimationID.empty() || GetWorld() == nullptr) return;
  QdPuppet* pkPuppet = FindPuppet(kName);
  if (pkPuppet != nullptr && !pkPuppet->PlayAnimation(kAnimationID.c_str())) {
    client::MessageBox(client::GameTitle(), "Can't Play Object[%s] AniName[%s]",
                       kName.c_str(), kAnimationID.c_str());
  }
}

// An entry takes at least two updates: one starts it, and a later one finds the animation done,
// plays the next one and erases the entry.
void QdWorld::UpdatePuppetAniQueue() {
  const uint32_t uiNow = Kt::ClockService::Current().Tick();
  for (auto kIt = m_kContPuppetAniQueue.begin(); kIt != m_kContPuppetAniQueue.end();) {
    SPuppetAniRequest& kRequest = *kIt;
    const STriggerRemoteObject& kRemote = kRequest.kRemote;
    if (kRequest.bStarted) {
      if (IsPuppetAniPlaying(kRemote.kTargetName)) {
        ++kIt;
        continue;
      }
      if (!kRemote.kNextAniID.empty()) PlayPuppetAni(kRemote.kTargetName, kRemote.kNextAniID);
      // The references kRequest and kRemote die with the erase, so the next animation is played
      // before it.
      kIt = m_kContPuppetAniQueue.erase(kIt);
      continue;
    }
    // Unsigned subtraction stays right when the tick wraps: queued at 0xFFFFFFFB and now 5 gives
    // 10.
    const uint32_t uiWaited = uiNow - kRequest.uiQueuedTick;
    // The test for zero or less comes first because a negative time would turn into a huge
    // unsigned wait. With a random start the delay is the latest start: for 1000, tries run from
    // 200 ms on, and the first update at 1000 or later starts it anyway.
    if (kRemote.iStartTime <= 0 || uiWaited >= static_cast<uint32_t>(kRemote.iStartTime)) {
      PlayPuppetAni(kRemote.kTargetName, kRemote.kStartAniID);
      // Set even when the animation could not be played, so a failure is not repeated as a new
      // start every frame.
      kRequest.bStarted = true;
    } else if (kRemote.bRandomStart && uiNow - kRequest.uiLastRandomTick >= kRandomTryPeriod) {
      if (Kt::RandomBelow(100) <= kRandomStartChance) {
        PlayPuppetAni(kRemote.kTargetName, kRemote.kStartAniID);
        kRequest.bStarted = true;
      } else {
        kRequest.uiLastRandomTick = uiNow;
      }
    }
    ++kIt;
  }
}

QdPuppet* QdWorld::AddPuppet(const std::string& kName, const NiPoint3& kPosition, const NiQuaternion& kRotation) {
  auto kTemplate = m_kContPuppet.find(kName);
  if (kTemplate == m_kContPuppet.end() || kTemplate->second == nullptr) return nullptr;
  // The smart pointer holds the clone during setup, so an early return releases it. The raw
  // pointer handed back carries no reference.
  NiPointer<NiObject> spClone = kTemplate->second->Clone();
  QdPuppet* pkPuppet = dynamic_cast<QdPuppet*>(spClone.operator->());
  if (pkPuppet == nullptr) return nullptr;
  NiMatrix3 kRotate;
  kRotation.ToRotation(kRotate);
  pkPuppet->SetRotate(kRotate);
  NiPoint3 kAt = kPosition;
  if (!AddObject({Kt::GUID::Create(), pkPuppet, &kAt, OGT_PUPPET})) return nullptr;
  pkPuppet->Update(0.0f, true);
  return pkPuppet;
}
