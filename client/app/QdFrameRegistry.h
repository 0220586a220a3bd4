#pragma once
// The parts of the client that take a turn in every frame, in the frame's
// order. The frame itself runs the remote input pump, the observer changes
// and the local input; every other turn is a slot that the part owning it
// fills. An empty slot is skipped. Filled before the first frame, read on
// the main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/app/QdSlotTable.h"

class QdFrameRegistry {
 public:
  enum Slot : int32_t {
    SKILL_CAST_GAUGE = 0,
    SOUND_MANAGER,
    RENDER_UPDATE,
    ACTOR_MANAGER_POOL,
    MOVIES,
    CHAT,
    BATTLE_SQUARE,
    ACHIEVEMENTS,
    PLAY_TIME,
    DRAW,             // skipped while a movie plays
    SCRIPT_RELOAD,
    ENGINE_AUDIO,     // only with sound on
    SCRIPTED_EVENTS,
    DELAYED_LOGIN,    // the log-in a channel change's clean-up put off
    SCRIPT_DEBUGGER,
    DISCONNECT_FLUSH,  // when the pending-disconnect flag is set; clears it
    SLOT_COUNT
  };

  // The frame's accumulated time and frame time, in seconds.
  using Turn = std::function<void(float fAccumTime, float fFrameTime)>;
  using Query = std::function<bool()>;

  static QdFrameRegistry& Instance();

  void Add(Slot eSlot, Turn kTurn) { m_kSlots.Add(eSlot, std::move(kTurn)); }
  // Runs the slot's turns in order.
  void Run(Slot eSlot, float fAccumTime, float fFrameTime) const;
  bool IsFilled(Slot eSlot) const { return m_kSlots.IsFilled(eSlot); }
  // The slots nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralSlots() const;

  // Whether a movie plays now; none answers no.
  void SetMoviePlaying(Query kQuery) { m_kMoviePlaying = std::move(kQuery); }
  bool IsMoviePlaying() const { return m_kMoviePlaying && m_kMoviePlaying(); }

  void Clear();

 private:
  QdSlotTable<Turn, SLOT_COUNT> m_kSlots;
  Query m_kMoviePlaying;
};
