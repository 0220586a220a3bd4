/*
 * Holds the one registry of release functions and can name the slots that have none. Adding and
 * running are done in the header; here the enum value is turned into a readable name by its
 * position in a table, so table and enum have to be changed together.
 */
#include "client/app/QdShutDownRegistry.h"

#include <iterator>

#include "base/util/NeutralRegistry.h"

namespace {

// The slots by name, in their order.
const char* const kShutDownRegistrySlotNames[] = {
    "BGM_FADE_OUT", "SKILL_TREE_CLEAR", "CHAT_LOG", "QUEST_LINKS", "RANKING_CACHE", "WORLD_OBJECT_POOL",
    "CONTROLLER_SEQUENCES", "STRING_STATICS",
    "WORLD_MAP", "CHAT_WINDOW", "SKILL_TARGETS", "ZONE_DRAWER", "PARTY_BALLOONS", "EXPEDITION_BALLOONS",
    "VENDOR_BALLOONS", "BALLOONS_2D", "BALLOONS_3D", "BOARD_BALLOON_STATICS", "GUILD_MARK_STATICS",
    "GUARDIAN_MARK_STATICS", "MARK_BALLOONS", "QUEST_MARK_HELP", "SCREEN_BREAK", "CHAIN_ATTACK", "MISSION_COMPLETE",
    "BOSS_COMPLETE", "EXPEDITION_COMPLETE", "MODEL_CACHE", "QUEST_MANAGER", "DYNAMIC_TEXTURES", "LINKED_PLANES",
    "HEAD_BUFF_ICONS", "BALLOON_EMOTICONS", "ELEMENT_MARK_STATICS", "DUEL_TITLE_STATICS", "HOUSE_MARK_STATICS",
    "SELECTION_STAGE",
    "UI_SCENE", "MAP_WINDOW_LISTS", "WINDOW_MANAGER", "PROJECTILES", "RENDER_MANAGER", "PILOTS", "STATUS_EFFECTS",
    "HELP_SYSTEM", "ACTOR_MANAGER_POOL", "ACTION_POOL", "ITEM_MODELS", "COMBO_ADVISOR", "PARTICLES",
    "CHARACTER_CONTROLLERS", "UI_SOUNDS", "WEAPON_SOUNDS", "SOUND_MANAGER", "ACHIEVEMENT_TITLE_STATICS", "SCRIPTING",
    "PHYSICS", "SHADER_HELPER", "OBJECT_POOLS", "FONTS", "ACTION_TRANSFERS",
};
// Catches a missing or extra name when compiling, but not two names in the wrong order, which
// would make NeutralSlots report the wrong slot.
static_assert(std::size(kShutDownRegistrySlotNames) == QdShutDownRegistry::SLOT_COUNT, "every slot is named");

}  // namespace

// Built at the first call, so parts can add their releases during static initialisation, whatever
// order their files are initialised in.
QdShutDownRegistry& QdShutDownRegistry::Instance() {
  static QdShutDownRegistry kRegistry;
  return kRegistry;
}

std::vector<std::string> QdShutDownRegistry::NeutralSlots() const {
  std::vector<std::string> kNames;
  for (int32_t i = 0; i < SLOT_COUNT; ++i) {
    if (!IsFilled(static_cast<Slot>(i))) kNames.emplace_back(kShutDownRegistrySlotNames[i]);
  }
  return kNames;
}

// Passes a function and not a finished list, so the slots are looked at when it is called, not
// when this line is initialised.
NEUTRAL_TABLE(QdShutDownRegistry, "ShutDownSlots", [] { return QdShutDownRegistry::Instance().NeutralSlots(); });
