#pragma once
// The spectator mode: while the local player is out of a match that goes
// on, his input is locked, the world darkened and the camera follows
// another player; the space key asks the server for the next one.
#include <cstdint>
#include <set>

#include "base/text/GUID.h"
#include "client/features/pvp/IObserverTargets.h"

class QdIWorldObject;

class QdObserverMode : public IObserverTargets {
 public:
  enum EState : uint8_t { INACTIVE = 0, FOLLOW_PENDING = 1, FOLLOWING = 2, LEAVING = 3 };
  static constexpr int32_t kInputLock = 1000;
  static constexpr uint16_t kWatchRequest = 30003;

  static QdObserverMode& Instance();

  // Enters the mode, or follows another player while in it.
  void Start(const Kt::GUID& player);
  void End();
  // Each frame: moves the camera once the actor it waits for exists.
  void Update();
  void AddTarget(const Kt::GUID& player) override;
  // When the watched player goes and others remain, the next is asked first.
  void RemoveTarget(const Kt::GUID& player) override;
  // Always moves on, past the throttle.
  void RemoveTargetAndNext(const Kt::GUID& player);
  // Asks for the candidate after the watched one, wrapping; false with none.
  bool NextTarget();
  // At most one request a second, none for the player already watched.
  void RequestWatch(const Kt::GUID& player);

  EState GetState() const { return state_; }
  const Kt::GUID& GetWatched() const { return watched_; }
  const std::set<Kt::GUID>& GetCandidates() const { return candidates_; }

 private:
  // Follow mode of the world camera on the actor; false without one.
  static bool FollowWith(QdIWorldObject* actor);
  void Enter();
  // The camera back on the local player's actor and the filter off; false
  // while the world or the actor is missing.
  bool GiveCameraBack();

  std::set<Kt::GUID> candidates_;
  Kt::GUID watched_;
  EState state_ = INACTIVE;
  uint32_t lastRequest_ = 0;
};

// The UI scene's key hook while the mode is active: space is taken, its
// press asks for the next player.
bool ObserverKeyHook(int32_t key, int32_t event);
