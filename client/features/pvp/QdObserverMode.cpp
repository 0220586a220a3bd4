/*
 * Takes the input lock, key hook and darkened world on the first Start and gives them back through
 * End. Asking for another player only sends a request: watched_ changes when Start is called with
 * the new id, and Update then moves the camera once that player's actor is found. End frees input
 * and keys at once, while the camera may wait in LEAVING for Update to retry.
 */
#include "client/features/pvp/QdObserverMode.h"

#include "base/text/Stream.h"
#include "base/util/ClockService.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/ui/QdUIScene.h"
#include "client/world/QdWorld.h"
#include "client/world/objects/ClientServices.h"

namespace {

constexpr int32_t kSpaceKey = 57;
constexpr int32_t kKeyPressed = 6;
constexpr uint32_t kThrottleMs = 1000;

uint32_t Now() { return Kt::ClockService::Current().Tick(); }

void LockInput(bool lock) {
  // Locking and unlocking go through the same two inputs, so that neither stays held.
  for (bool move : {true, false}) {
    const SPlayerInputLock input{QdObserverMode::kInputLock, move};
    if (lock) {
      QdPilotMan::Get().LockPlayerInput(input);
    } else {
      QdPilotMan::Get().UnlockPlayerInput(input);
    }
  }
}

void SetKeyHook(QdUIScene::KeyHook hook) {
  if (QdUIScene* scene = CurrentUIScene()) scene->SetKeyHook(hook);
}

}  // namespace

QdObserverMode& QdObserverMode::Instance() {
  static QdObserverMode s_kMode;
  return s_kMode;
}

bool QdObserverMode::FollowWith(QdIWorldObject* actor) {
  QdWorld* world = QdWorld::GetWorld();
  auto* followed = dynamic_cast<QdActor*>(actor);
  if (world == nullptr || followed == nullptr) return false;
  world->GetCameraMan().SetCameraMode(1, followed, nullptr);
  return true;
}

void QdObserverMode::Enter() {
  SetKeyHook(&ObserverKeyHook);
  LockInput(true);
  if (QdWorld* world = QdWorld::GetWorld()) world->SetShowWorldFocusFilter(0u, 0.0f, 0.3f, 1.0f, false, false, false);
}

void QdObserverMode::Start(const Kt::GUID& player) {
  if (state_ == INACTIVE) Enter();
  if (player == watched_) return;
  // Counts as a request, so the space key stays throttled for a second after a switch.
  lastRequest_ = Now();
  state_ = FOLLOW_PENDING;
  watched_ = player;
  candidates_.insert(player);
}

void QdObserverMode::End() {
  if (state_ == INACTIVE) return;
  LockInput(false);
  SetKeyHook(nullptr);
  candidates_.clear();
  // Emptied so that a later Start on the same player is not taken for one already watched.
  watched_ = Kt::GUID();
  if (GiveCameraBack()) return;
  client::AssertLine("QdObserverMode::End", __LINE__, QdWorld::GetWorld() != nullptr ? "pkActor" : "g_pkWorld");
  state_ = LEAVING;
  lastRequest_ = 0;
}

bool QdObserverMode::GiveCameraBack() {
  if (!FollowWith(QdPilotMan::Get().GetPlayerActor())) return false;
  QdWorld::GetWorld()->SetShowWorldFocusFilter(false, std::string(), 0.0f);
  state_ = INACTIVE;
  return true;
}

void QdObserverMode::Update() {
  if (QdWorld::GetWorld() == nullptr) return;
  if (state_ == FOLLOW_PENDING) {
    if (FollowWith(QdPilotMan::Get().FindActor(watched_))) state_ = FOLLOWING;
  } else if (state_ == LEAVING && !GiveCameraBack()) {
    client::AssertLine("QdObserverMode::Update", __LINE__, "pkActor");
  }
}

void QdObserverMode::AddTarget(const Kt::GUID& player) { candidates_.insert(player); }

void QdObserverMode::RemoveTarget(const Kt::GUID& player) {
  if (player == watched_ && candidates_.size() > 1) {
    // Dates the last request one throttle back, so the next one passes. Unsigned wrap keeps this
    // right: at tick 400, 400 - 1000 wraps and the difference is still 1000. The erase waits,
    // since NextTarget needs the leaver's place in the order.
    lastRequest_ = Now() - kThrottleMs;
    NextTarget();
  }
  candidates_.erase(player);
}

void QdObserverMode::RemoveTargetAndNext(const Kt::GUID& player) {
  candidates_.erase(player);
  lastRequest_ = Now() - kThrottleMs;
  NextTarget();
}

bool QdObserverMode::NextTarget() {
  if (candidates_.empty()) return false;
  // With A, B and C held and C watched, the step reaches the end and wraps to A; a watched player
  // already erased also leads to A. True means that a candidate exists, not that a request went
  // out.
  auto next = candidates_.find(watched_);
  if (next != candidates_.end()) ++next;
  if (next == candidates_.end()) next = candidates_.begin();
  RequestWatch(*next);
  return true;
}

void QdObserverMode::RequestWatch(const Kt::GUID& player) {
  if (player == watched_) return;
  const uint32_t now = Now();
  if (now - lastRequest_ < kThrottleMs) return;
  Kt::Stream request(kWatchRequest);
  request.Push(player);
  client::SendPacket(request);
  lastRequest_ = now;
}

bool ObserverKeyHook(int32_t key, int32_t event) {
  if (key != kSpaceKey) return false;
  if (event == kKeyPressed) QdObserverMode::Instance().NextTarget();
  return true;
}
