#pragma once
// What the parts of the client forget when the connection is lost and the
// client goes back to its log-in scene. The disconnect clean-up runs these
// slots in a fixed order between its own steps; each is filled by the part
// that owns what it resets. An empty slot resets nothing and says so once
// in the client log. Filled before start-up, run on the main thread.
#include <cstdint>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "client/app/QdSlotTable.h"

class QdResetRegistry {
 public:
  enum Slot : int32_t {
    // Before the clean-up's log line.
    SCRIPTED_EVENTS = 0,
    PERSON_CHAT,
    MONSTER_KILL_COUNTER,
    BALLOON_EMOTICONS,
    CHARACTER_CARD,
    PARTY,
    EXPEDITION,
    STATUS_EFFECTS,
    // The result screens give back what they took, before the interface
    // goes off; the defence mode forgets its stage.
    RESULT_SCREENS,
    DEFENCE_MODE,
    // After the interface is switched off.
    WORKER_QUEUES,
    SCRIPT_FILE_CACHE,
    CONTENT_MODE,
    PET_INVENTORIES,
    CHAT,
    GUILD,
    COUPLE,
    CHAT_WINDOW,
    QUEST_MANAGER,
    EVENT_QUEST_WINDOWS,
    SYSTEM_INVENTORY,
    ITEM_WINDOW_DATA,
    SCENES,
    LOCAL_PLAYER,
    JOB_SKILL_GATHER,
    HELP_PLAYER,
    BATTLE_SQUARE,
    CHAIN_ATTACK,
    DISPATCH_RECORD,
    LOGIN_SCENE,
    FIRE_LOVE,
    INVENTORY_UTILITIES,
    // Only when the log-in state was cleared.
    REALM_LIST,
    SLOT_COUNT
  };

  using Reset = std::function<void()>;

  static QdResetRegistry& Instance();

  void Add(Slot eSlot, Reset kReset) { m_kSlots.Add(eSlot, std::move(kReset)); }
  // Runs the slot's resets in order; an empty slot is logged the first time.
  void Run(Slot eSlot);
  void RunRange(Slot eFirst, Slot eLast);
  bool IsFilled(Slot eSlot) const { return m_kSlots.IsFilled(eSlot); }
  static const char* NameOf(Slot eSlot);
  // The names of the slots nobody filled, in slot order.
  std::vector<std::string> NeutralSlots() const;
  void Clear();

 private:
  QdSlotTable<Reset, SLOT_COUNT> m_kSlots;
  std::array<bool, SLOT_COUNT> m_abEmptyLogged{};
};
