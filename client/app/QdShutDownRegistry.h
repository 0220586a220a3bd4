#pragma once
// What the parts of the client release at shut-down. Shut-down runs a fixed
// list of steps, most of them a line in the client log followed by the
// release of one manager; each such release is a slot here that the part
// owning the manager fills. An empty slot releases nothing (its line is
// still written). Filled before start-up, run on the main thread.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/app/QdSlotTable.h"

class QdShutDownRegistry {
 public:
  enum Slot : int32_t {
    BGM_FADE_OUT = 0,
    SKILL_TREE_CLEAR,     // the skill tree and the skill options
    CHAT_LOG,             // the chat takes no more lines
    QUEST_LINKS,          // the quest manager's links
    RANKING_CACHE,        // the ranking lists saved while the game clock lives
    WORLD_OBJECT_POOL,
    CONTROLLER_SEQUENCES,
    STRING_STATICS,
    WORLD_MAP,
    CHAT_WINDOW,
    SKILL_TARGETS,
    ZONE_DRAWER,
    PARTY_BALLOONS,
    EXPEDITION_BALLOONS,
    VENDOR_BALLOONS,
    BALLOONS_2D,
    BALLOONS_3D,
    BOARD_BALLOON_STATICS,
    GUILD_MARK_STATICS,
    GUARDIAN_MARK_STATICS,
    MARK_BALLOONS,
    QUEST_MARK_HELP,
    SCREEN_BREAK,
    CHAIN_ATTACK,
    MISSION_COMPLETE,
    BOSS_COMPLETE,
    EXPEDITION_COMPLETE,
    MODEL_CACHE,
    QUEST_MANAGER,
    DYNAMIC_TEXTURES,
    LINKED_PLANES,
    HEAD_BUFF_ICONS,
    BALLOON_EMOTICONS,
    ELEMENT_MARK_STATICS,
    DUEL_TITLE_STATICS,
    HOUSE_MARK_STATICS,
    SELECTION_STAGE,      // and the environment effects
    UI_SCENE,
    MAP_WINDOW_LISTS,
    WINDOW_MANAGER,       // every window and template
    PROJECTILES,
    RENDER_MANAGER,
    PILOTS,
    STATUS_EFFECTS,
    HELP_SYSTEM,
    ACTOR_MANAGER_POOL,
    ACTION_POOL,
    ITEM_MODELS,
    COMBO_ADVISOR,
    PARTICLES,            // and the effects runtime
    CHARACTER_CONTROLLERS,
    UI_SOUNDS,
    WEAPON_SOUNDS,
    SOUND_MANAGER,
    ACHIEVEMENT_TITLE_STATICS,
    SCRIPTING,
    PHYSICS,              // and the renderer's shader-helper link
    SHADER_HELPER,
    OBJECT_POOLS,
    FONTS,
    ACTION_TRANSFERS,
    SLOT_COUNT
  };

  using Release = std::function<void()>;

  static QdShutDownRegistry& Instance();

  void Add(Slot eSlot, Release kRelease) { m_kSlots.Add(eSlot, std::move(kRelease)); }
  void Run(Slot eSlot) const {
    for (const Release& kRelease : m_kSlots.Of(eSlot)) kRelease();
  }
  bool IsFilled(Slot eSlot) const { return m_kSlots.IsFilled(eSlot); }
  // The slots nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralSlots() const;
  void Clear() { m_kSlots.Clear(); }

 private:
  QdSlotTable<Release, SLOT_COUNT> m_kSlots;
};
