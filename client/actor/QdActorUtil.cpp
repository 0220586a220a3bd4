/*
 * Chooses the ground shadow of an actor and hangs it on the actor's "char_root" node, and answers
 * small questions about name height, targeting and the title item. UpdateColorShadowOf works out
 * the rank flag and passes the current world to UpdateColorShadow, which picks particle names
 * through the lookup helpers and gives them to AttachShadow. The hooks in ActorUtilSeams are
 * optional, so each is tested before it is called. The off switch is the one piece of state kept
 * here.
 */
#include "client/actor/QdActorUtil.h"

#include <algorithm>
#include <atomic>
#include <string>

#include "client/actor/ActorUtilSeams.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/objects/ClientServices.h"
#include "engine/scene/NiAVObject.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "base/util/HResult.h"
#include "rules/units/CUnit.h"

namespace {

// Any value but 0 turns the shadows off; it is atomic, so it can be set and read from different
// threads.
std::atomic<int32_t> g_iColorShadowOff{0};

constexpr int32_t kJobSkillTrigger = 21;
constexpr uint32_t kNameModelPosition = 0x100000;

// A class outside this list gives null, and UpdateColorShadow then attaches nothing, not even the
// rank shadow.
const char* ClassShadow(int32_t baseClass) {
  switch (baseClass) {
    case 1: return "e_ef_colorshadow_battler";
    case 2: return "e_ef_colorshadow_magician";
    case 3: return "e_ef_colorshadow_archer";
    case 4: return "e_ef_colorshadow_thief";
    case 51: return "eff_colorshadow_summons_01";
    case 52: return "eff_colorshadow_twin_01";
    default: return nullptr;
  }
}

const char* ToolShadow(int32_t toolType, bool flag) {
  switch (toolType) {
    case 1: return flag ? "eff_life_axe01" : "eff_life_axe00";
    case 2:
    case 5: return flag ? "eff_life_pick01" : "eff_life_pick00";
    case 3: return flag ? "eff_life_hoe01" : "eff_life_hoe00";
    case 4: return flag ? "eff_life_fishing01" : "eff_life_fishing00";
    default: return nullptr;
  }
}

// Team is counted from 0 here: 0 is red, 1 is blue, and any other number, such as -1 for no team,
// gives null.
const char* TeamShadow(int32_t team, const char* red, const char* blue) {
  return team == 0 ? red : team == 1 ? blue : nullptr;
}

// The class shadow, or the tool of the job-skill trigger the local player
// stands in.
const char* OwnShadow(const IActionActor& actor, int32_t baseClass) {
  const char* shadow = ClassShadow(baseClass);
  int32_t triggerType = 0;
  std::string triggerID;
  int32_t toolType = 0;
  bool flag = false;
  const ActorUtilSeams& seams = ActorUtilSeams::Get();
  // The order matters: GetCurrentTrigger fills triggerType and triggerID before they are read, and
  // jobSkillTool then fills toolType and flag. A class without a shadow stops at the first test,
  // so it gets no tool shadow either.
  if (shadow != nullptr && actor.IsMyActor() && actor.GetCurrentTrigger(triggerType, triggerID) &&
      triggerType == kJobSkillTrigger && seams.jobSkillTool && seams.jobSkillTool(triggerID, toolType, flag)) {
    // An unknown tool type keeps the class shadow.
    if (const char* tool = ToolShadow(toolType, flag)) shadow = tool;
  }
  return shadow;
}

// Makes the particle and hangs it at "char_root"; a particle that does not
// hang goes to the worker.
bool AttachShadow(IActionActor& actor, int32_t slot, const char* particle) {
  const ActorUtilSeams& seams = ActorUtilSeams::Get();
  NiPointer<NiAVObject> made = seams.makeParticle ? seams.makeParticle(particle, actor.GetEffectScale()) : nullptr;
  if (!made) return false;
  if (actor.AttachTo(slot, "char_root", made)) return true;
  if (seams.deleteObject) seams.deleteObject(made);
  return false;
}

}  // namespace

namespace QdActorUtil {

void SetColorShadowOff(int32_t value) { g_iColorShadowOff.store(value); }

int32_t GetColorShadowOff() { return g_iColorShadowOff.load(); }

// A null world ends the call quietly, while a missing actor or pilot is also reported through
// AssertLine. Both tests come before the detaching, so such a call leaves the old shadows in
// place.
bool UpdateColorShadow(IActionActor* actor, IActionWorld* world, bool removeFirst, bool classRank4) {
  if (world == nullptr) return false;
  const IActionPilot* pilot = actor != nullptr ? actor->GetPilot() : nullptr;
  if (pilot == nullptr) {
    client::AssertLine("QdActorUtil::UpdateColorShadow", __LINE__, "NULL");
    return false;
  }
  // Detaching comes before the off switch is read, so a call with removeFirst clears the old
  // shadows even when new ones are turned off.
  if (removeFirst) {
    actor->DetachFrom(COLOR_SHADOW_SLOT, true);
    actor->DetachFrom(CLASS_RANK4_SHADOW_SLOT, true);
  }
  if (g_iColorShadowOff.load() != 0) return true;
  const char* first = nullptr;
  const char* second = nullptr;
  const int32_t attr = world->GetAttr();
  // Ability 505 counts teams from 1, so 1 becomes 0 (red), 2 becomes 1 (blue) and 0 becomes -1,
  // which has no shadow.
  const int32_t team = pilot->GetAbil(505) - 1;
  if (attr == 3) {
    first = TeamShadow(team, "e_ef_colorshadow_pvp_red", "e_ef_colorshadow_pvp_blue");
  } else if (attr == 35) {
    // With attribute 35 an actor not under the player's control keeps first at null and gets no
    // team shadow.
    if (actor->IsUnderMyControl()) {
      first = TeamShadow(team, "e_ef_colorshadow_embattle_red", "e_ef_colorshadow_embattle_blue");
    }
  } else {
    const ActorUtilSeams& seams = ActorUtilSeams::Get();
    if (seams.guideGuid && seams.guideGuid() == pilot->GetGuid()) return false;
    const int32_t baseClass = pilot->GetBaseClassID(-1);
    if (baseClass < 1) {
      client::AssertLine("QdActorUtil::UpdateColorShadow", __LINE__, "NULL");
      return false;
    }
    first = OwnShadow(*actor, baseClass);
    if (first == nullptr) return false;
    // The rank shadow belongs to the class branch; the two team branches leave second at null.
    if (classRank4) second = "e_ef_colorshadow_classRank4";
  }
  if (first == nullptr) return false;
  AttachShadow(*actor, COLOR_SHADOW_SLOT, first);
  if (second != nullptr) AttachShadow(*actor, CLASS_RANK4_SHADOW_SLOT, second);
  return false;
}

// The result says only that the actor had a pilot, not that a shadow was attached.
bool UpdateColorShadowOf(IActionActor* actor, bool removeFirst) {
  const IActionPilot* pilot = actor != nullptr ? actor->GetPilot() : nullptr;
  if (pilot == nullptr) return false;
  const int32_t classNo = pilot->GetAbil(2);
  // Both ends count: 21 and 28 set the rank flag, 20 and 29 do not.
  UpdateColorShadow(actor, IActionWorld::GetCurrentActionWorld(), removeFirst, classNo >= 21 && classNo <= 28);
  return true;
}

float GetNameHeight(const IActionActor* actor) {
  if (actor == nullptr) return 7.0f;
  if (const NiAVObject* model = actor->GetItemModelRoot(kNameModelPosition)) {
    // The height follows the model's scaled bound but stays at 7 or more: radius 10 at scale 2
    // gives 12.6, while radius 5 at scale 1 gives 3.15 and is raised to 7.
    return std::max(7.0f, model->GetWorldBound().m_fRadius * model->GetWorldScale() * 0.63f);
  }
  // Without a model the lower limit does not apply: an actor at scale 0.5 gets 3.5.
  return 7.0f * actor->GetWorldScale();
}

bool IsTargetable(const IActionActor* actor) {
  const IActionPilot* pilot = actor != nullptr ? actor->GetPilot() : nullptr;
  const CUnit* unit = pilot != nullptr ? pilot->GetUnit() : nullptr;
  // An actor without a pilot or unit counts as targetable.
  return unit == nullptr || !(unit->IsUnitType(0x10) && actor->IsHide());
}

bool GetTitleItem(const IActionActor* actor, QdBase_Item& item) {
  const IActionPilot* pilot = actor != nullptr ? actor->GetPilot() : nullptr;
  CUnit* unit = pilot != nullptr ? pilot->GetUnit() : nullptr;
  // On this exit item is left as the caller passed it.
  if (unit == nullptr || !unit->IsUnitType(0x1)) return false;
  return unit->GetInven()->GetItem(7, 13, item) == Kt::S_OK;
}

// Without the lookup hook the answer is 0.
int32_t GetAchievementNo(const QdBase_Item& item) {
  const ActorUtilSeams& seams = ActorUtilSeams::Get();
  return seams.achievementNo ? seams.achievementNo(item.ItemNo()) : 0;
}

}  // namespace QdActorUtil
