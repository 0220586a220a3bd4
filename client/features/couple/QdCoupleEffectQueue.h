#pragma once
// The couple states of 8225 waiting for their players' actors: a state is
// played once the actor exists (its arrival, its loading, a move) and then
// forgotten. The lock is taken again when a warp queues the partner.
#include <cstdint>
#include <map>
#include <mutex>

#include "base/text/GUID.h"

class QdCoupleEffectQueue {
 public:
  static constexpr uint8_t kWarp = 3;

  static QdCoupleEffectQueue& Instance();

  // A GUID already waiting only takes the new state.
  void Push(const Kt::GUID& kPlayer, uint8_t byState);
  // True when the state played and left the queue.
  bool Process(const Kt::GUID& kPlayer);
  bool IsQueued(const Kt::GUID& kPlayer) const;
  void Clear();

 private:
  bool TryPlay(const Kt::GUID& kPlayer);

  mutable std::recursive_mutex m_kLock;
  std::map<Kt::GUID, uint8_t> m_kPending;
};

// The warp effect on the player's actor; nothing without one.
void PlayCoupleWarpEffect(const Kt::GUID& kPlayer);
