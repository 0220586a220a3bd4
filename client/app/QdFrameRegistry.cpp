/*
 * Holds the turns of the frame in one shared registry, runs those of a slot on request and lists
 * the slots still empty.
 */
#include "client/app/QdFrameRegistry.h"

#include <iterator>

#include "base/util/NeutralRegistry.h"

namespace {

// The slots by name, in their order.
const char* const kFrameRegistrySlotNames[] = {
    "SKILL_CAST_GAUGE", "SOUND_MANAGER", "RENDER_UPDATE", "ACTOR_MANAGER_POOL", "MOVIES", "CHAT", "BATTLE_SQUARE",
    "ACHIEVEMENTS", "PLAY_TIME", "DRAW", "SCRIPT_RELOAD", "ENGINE_AUDIO", "SCRIPTED_EVENTS",
    "DELAYED_LOGIN", "SCRIPT_DEBUGGER", "DISCONNECT_FLUSH",
};
// Checks only the number of names. A new slot needs its name at the position of its enum value,
// because NeutralSlots indexes the table by it.
static_assert(std::size(kFrameRegistrySlotNames) == QdFrameRegistry::SLOT_COUNT, "every slot is named");

}  // namespace

QdFrameRegistry& QdFrameRegistry::Instance() {
  static QdFrameRegistry kRegistry;
  return kRegistry;
}

void QdFrameRegistry::Run(Slot eSlot, float fAccumTime, float fFrameTime) const {
  for (const Turn& kTurn : m_kSlots.Of(eSlot)) kTurn(fAccumTime, fFrameTime);
}

void QdFrameRegistry::Clear() {
  m_kSlots.Clear();
  // Without a query IsMoviePlaying answers no.
  m_kMoviePlaying = nullptr;
}

std::vector<std::string> QdFrameRegistry::NeutralSlots() const {
  std::vector<std::string> kNames;
  for (int32_t i = 0; i < SLOT_COUNT; ++i) {
    if (!IsFilled(static_cast<Slot>(i))) kNames.emplace_back(kFrameRegistrySlotNames[i]);
  }
  return kNames;
}

// The registry is read when the lambda is called, so it names the slots empty at that moment.
NEUTRAL_TABLE(QdFrameRegistry, "FrameSlots", [] { return QdFrameRegistry::Instance().NeutralSlots(); });
