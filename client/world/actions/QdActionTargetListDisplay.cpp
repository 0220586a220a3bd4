/*
 * Draws what a hit looks like over the actors and writes its line to the chat log. ShowMissOrBlock
 * and ShowDamageNumber are meant to be called for the same hit: the first logs misses, dodges and
 * full blocks, the second logs amounts, and AddDamageLogMessage drops the zero amount so that a
 * plain hit is not logged twice. Settings, defence stage and chat output come through ActionSeams,
 * whose functions may be unset. The one piece of state kept here is the stage from which numbers
 * hide.
 */
#include <cstdlib>
#include <string>

#include "base/text/vstring.h"
#include "base/util/Random.h"
#include "client/script/InterfaceText.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdActionTargetList.h"
#include "engine/scene/NiAVObject.h"
#include "engine/system/NiFixedString.h"
#include "rules/skills/DamageRules.h"
#include "rules/units/CUnit.h"

namespace {

int32_t g_iDamageHideStage = 20;

// (attack ability, resist ability) of elements 1 to 5, and their particles.
struct SElementHit {
  uint16_t attack;
  int32_t resist;
  const char* particle;
};
// Row i belongs to element mark i + 1, so the order of the rows must not change. If kElementKinds
// grew without new rows, the added ones would be zero with a null particle name.
constexpr SElementHit kElementHits[QdActionResult::kElementKinds] = {
    {30020, 30060, "eff_hit_lightning01"},
    {30016, 30056, "ef_mag_cannon_dmg"},
    {30017, 30057, "ef_common_dmg_ice_01"},
    {30018, 30058, "eff_hit_nature00"},
    {30019, 30059, "eff_hit_curse00"},
};

constexpr int32_t kElementHitSlot = 20110307;
constexpr int32_t kBlockParticleSlot = 300;
constexpr int32_t kRevengeParticleSlot = 801299;
constexpr int32_t kDamageNumberKind = 5;
constexpr int32_t kDamageChatMode = 15;

CUnit* UnitOfActor(const IActionActor* actor) {
  const IActionPilot* pilot = actor != nullptr ? actor->GetPilot() : nullptr;
  return pilot != nullptr ? pilot->GetUnit() : nullptr;
}

// The world position of a named node under the root, else of the actor's
// head node; false when neither exists.
bool MarkNodePosition(const IActionActor& actor, NiPoint3& position) {
  // The position is written only on success. Callers fill it with the actor's own position first
  // and keep that when false comes back.
  NiAVObject* root = actor.GetNIFRoot();
  if (root == nullptr) return false;
  if (const NiAVObject* node = root->FindByName(NiFixedString("p_ef_dmgcount01"))) {
    position = node->GetWorldTranslate();
    return true;
  }
  if (const NiAVObject* head = actor.GetHeadNode()) {
    position = head->GetWorldTranslate();
    return true;
  }
  return false;
}

// Where a number over the actor starts.
NiPoint3 DamageNumberPosition(const IActionActor& actor) {
  NiPoint3 position = actor.GetPos();
  // The lift of 25 applies to a node position only; an actor without a usable node shows its
  // number at its plain position.
  if (MarkNodePosition(actor, position)) position.z += 25.0f;
  return position;
}

float JitterOffset(float jitter) { return (Kt::RandomFloat() * 2.0f - 1.0f) * jitter; }

bool IsDamageHidden() {
  const IActionWorld* world = IActionWorld::GetCurrentActionWorld();
  // Difficulty 7 still shows numbers; hiding can start at 8.
  if (world == nullptr || !world->IsGroundAttr(4) || world->GetDifficultyLevel() <= 7) return false;
  const ActionSeams& seams = ActionSeams::Get();
  // Without a stage function nothing is hidden. With the default of 20, stage 19 shows numbers and
  // stage 20 does not.
  return seams.defenceStage && seams.defenceStage() >= g_iDamageHideStage;
}

bool InvolvesPlayer(IActionActor& caster, IActionActor& target) {
  if (caster.IsMyActor() || target.IsMyActor() || caster.IsUnderMyControl() || target.IsUnderMyControl()) return true;
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  return registry != nullptr && (registry->IsMySummon(UnitOfActor(&caster)) || registry->IsMySummon(UnitOfActor(&target)));
}

int32_t DamageRelation(const IActionActor* caster, const IActionActor& target) {
  const CUnit* attacker = UnitOfActor(caster);
  const CUnit* defender = UnitOfActor(&target);
  if (attacker == nullptr || defender == nullptr) return 0;
  const bool attackerIsMonsterSide =
      attacker->IsUnitType(0x2) || attacker->IsUnitType(0x100) || attacker->IsUnitType(0x200);
  // The swap puts the unit of type 0x1 first when one of the monster types strikes it, so such a
  // pair gets the same level difference whichever of the two attacks.
  if (attackerIsMonsterSide && defender->IsUnitType(0x1)) std::swap(attacker, defender);
  return attacker->GetLevelDiff(*defender);
}

bool IsPlayerGuid(const Kt::GUID& guid) {
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  return registry != nullptr && registry->IsMyPlayer(guid);
}

bool IsCallerPlayer(const CUnit* unit) { return unit != nullptr && IsPlayerGuid(unit->GetCaller()); }

}  // namespace

void QdActionTargetList::SetDamageHideStage(int32_t stage) { g_iDamageHideStage = stage; }

int32_t QdActionTargetList::GetDamageHideStage() { return g_iDamageHideStage; }

void QdActionTargetList::AttachElementHitEffects(CUnit* caster, IActionActor* target, QdActionResult* result) {
  CUnit* unit = UnitOfActor(target);
  if (caster == nullptr || unit == nullptr || result == nullptr) return;
  int32_t weights[QdActionResult::kElementKinds] = {};
  for (int i = 0; i < QdActionResult::kElementKinds; ++i) {
    const float resist = GetTotalElementalResistRate(caster, unit, kElementHits[i].resist);
    // Resistance lowers the attack ability proportionally: an attack of 200 with a resist rate of
    // 0.25 gives a weight of 150.
    weights[i] = static_cast<int32_t>(static_cast<float>(caster->GetAbil(kElementHits[i].attack)) * (1.0f - resist));
  }
  // Must come before the loop below, which reads the marks that this roll leaves in the result.
  result->RollElementMark(caster, weights);
  const NiPoint3 position = target->GetNodeTranslate("p_ef_heart");
  const float scale = target->GetEffectScale();
  for (int i = 0; i < QdActionResult::kElementKinds; ++i) {
    if (result->GetElementMark(i + 1)) {
      target->AttachParticleToPointS(kElementHitSlot, position, kElementHits[i].particle, scale);
    }
  }
}

void QdActionTargetList::ShowMissOrBlock(const QdActionResult* result, IActionActor* caster, IActionActor* target) {
  if (target == nullptr || result == nullptr || target->GetNIFRoot() == nullptr) return;
  NiPoint3 position = target->GetPos();
  MarkNodePosition(*target, position);
  // A silent result shows neither mark nor log line, and the same holds for one with ability 3039
  // set and no damage.
  if ((result->GetAbil(3039) != 0 && result->GetValue() == 0) || result->GetSilent() != 0) return;
  if (result->IsMissed()) {
    target->ShowTextMark(position, 0);
  } else if (result->GetBlocked() == 1) {
    // Block kind 1 adds a particle to the text mark; kind 2 shows the mark alone.
    target->AttachParticleToPoint(kBlockParticleSlot, target->GetNodeWorldPos("char_root"), "ef_blocking_01");
    target->ShowTextMark(position, 2);
  } else if (result->GetBlocked() == 2) {
    target->ShowTextMark(position, 2);
  }
  // The value 0 lets through misses, dodges and block kind 1. A plain hit or block kind 2 stops at
  // the zero test there and is logged by ShowDamageNumber with its amount.
  AddDamageLogMessage(caster != nullptr ? caster->GetPilot() : nullptr, target->GetPilot(), 0, result);
}

void QdActionTargetList::ShowDamageNumber(IActionActor* caster, IActionActor* target, int32_t damage, float jitter,
                                          bool critical, const QdActionResult* result) {
  if (target == nullptr || target->IsUnitType(0x1000)) return;
  // The early returns here drop the chat line along with the number, since the log call stands at
  // the end.
  if (IsDamageHidden()) return;
  const ActionSeams& seams = ActionSeams::Get();
  const int32_t showOthers = seams.graphicValue ? seams.graphicValue("DISPLAY_OTHERPLAYER_DAMAGE") : 0;
  // With the setting at 0 or no settings function, hits between strangers are not shown. A hit
  // without a caster skips this test.
  if (caster != nullptr && showOthers == 0 && !InvolvesPlayer(*caster, *target)) return;
  if (damage <= 0) return;
  target->StartHitFlash(true);
  IActionPilot* targetPilot = target->GetPilot();
  // Stands after the flash, so a target with ability 4219 above 0 still flashes but gets no number
  // and no log line.
  if (targetPilot != nullptr && targetPilot->GetAbil(4219) > 0) return;
  NiPoint3 position = DamageNumberPosition(*target);
  if (jitter > 0.0f) {
    position.x += JitterOffset(jitter);
    position.y += JitterOffset(jitter);
    position.z += JitterOffset(jitter);
  }
  const NiPoint3 from = caster != nullptr ? caster->GetPos() : position;
  const bool mine = caster != nullptr && (caster->IsMyActor() || IsCallerPlayer(UnitOfActor(caster)));
  const int32_t lastValue = targetPilot != nullptr ? targetPilot->GetAbil(3139) : 0;
  target->ShowDamageNum(from, position, damage, mine, critical, kDamageNumberKind, DamageRelation(caster, *target),
                        lastValue);
  if (caster != nullptr) AddDamageLogMessage(caster->GetPilot(), targetPilot, damage, result);
}

void QdActionTargetList::ShowReflectedDamage(IActionActor* caster, IActionActor* target, int32_t reflected,
                                             const QdActionResult* result) {
  if (caster == nullptr) return;
  IActionActor* receiver = caster;
  const IActionPilot* casterPilot = caster->GetPilot();
  // With ability 3075 above 0 the reflection goes to the actor of the caster's caller. If that
  // actor cannot be found, nothing is shown or applied.
  if (casterPilot != nullptr && casterPilot->GetAbil(3075) > 0) {
    const CUnit* casterUnit = casterPilot->GetUnit();
    const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
    receiver = casterUnit != nullptr && registry != nullptr ? registry->FindActor(casterUnit->GetCaller()) : nullptr;
  }
  if (receiver == nullptr || reflected <= 0) return;
  receiver->StartHitFlash(true);
  const NiPoint3 position = DamageNumberPosition(*receiver);
  receiver->ShowDamageNum(receiver->GetPos(), position, reflected, false, false, kDamageNumberKind, 0, 0);
  IActionPilot* receiverPilot = receiver->GetPilot();
  // Ability 552 is the attacker's hit points after the reflection.
  if (result != nullptr && receiverPilot != nullptr) {
    if (result->GetAbil(552) == 0) {
      // The hit points are set to 0 before the death effect is added. That effect has an empty
      // caster GUID and no skill, as it does not come from an action of its own.
      receiverPilot->SetAbil(101, 0);
      receiver->AddEffect(ACTIONEFFECT_DIE, 0, 0.0f, Kt::GUID(), 0, 0, false, nullptr);
    } else if (result->HasRemainHP()) {
      receiver->RefreshHPGaugeBar(receiverPilot->GetAbil(101), result->GetAbil(552), target, true);
    }
  }
  if (target != nullptr) {
    // The particle marks the target, which sent the damage back, while flash and number appear on
    // the receiver.
    target->AttachParticleToPoint(kRevengeParticleSlot, target->GetNodeWorldPos("p_ef_heart"),
                                  "ef_revenge_01_char_root");
  }
  AddDamageLogMessage(receiverPilot, receiverPilot, reflected, result);
}

void QdActionTargetList::AddDamageLogMessage(const IActionPilot* attacker, const IActionPilot* victim, int32_t value,
                                             const QdActionResult* result) {
  if (attacker == nullptr || victim == nullptr) return;
  const bool attackerMine = IsPlayerGuid(attacker->GetGuid()) || IsCallerPlayer(attacker->GetUnit());
  // Being the victim takes precedence: if both sides belong to the player, the text is the
  // victim's and names the attacker.
  const bool victimMine = IsPlayerGuid(victim->GetGuid());
  if (!attackerMine && !victimMine) return;
  const bool critical = result != nullptr && result->GetCritical();
  const bool missed = result != nullptr && result->GetMissed();
  const bool dodged = result != nullptr && result->GetDodged();
  const uint8_t blocked = result != nullptr ? result->GetBlocked() : 0;
  int32_t textNo = 0;
  bool showValue = false;
  const auto choose = [&textNo, &showValue](int32_t number, bool shown) {
    textNo = number;
    showValue = shown;
  };
  if (!missed && !dodged && (blocked == 0 || blocked == 2)) {
    choose(victimMine ? (critical ? 700004 : 700003) : (critical ? 700006 : 700005), true);
    // A hit of amount 0 ends here. For block kind 2 with amount 80 on a foreign victim, 700005 or
    // 700006 is chosen first and then replaced by 791590, which shows the 80.
    if (value == 0) return;
  }
  // The choices run in sequence and the last match wins, so a result both missed and dodged gets
  // the dodge text.
  if (!victimMine && missed) choose(700107, false);
  if (victimMine && missed) choose(700108, false);
  if (!victimMine && blocked == 1) choose(700109, false);
  if (!victimMine && blocked == 2) choose(791590, true);
  if (victimMine && blocked == 1) choose(700110, false);
  if (victimMine && blocked == 2) choose(791591, true);
  if (!victimMine && dodged) choose(700111, false);
  if (victimMine && dodged) choose(700112, false);
  const IActionPilot* named = victimMine ? attacker : victim;
  std::wstring name = named->GetName();
  // A pilot without a name borrows the name of its caller's pilot; if that is missing too, the
  // placeholder is replaced by an empty name.
  if (name.empty() && named->GetUnit() != nullptr) {
    const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
    const IActionPilot* callerPilot =
        registry != nullptr ? registry->FindPilot(named->GetUnit()->GetCaller()) : nullptr;
    if (callerPilot != nullptr) name = callerPilot->GetName();
  }
  // No text was chosen, as with a block value of 3 on a result neither missed nor dodged.
  if (textNo == 0) return;
  Kt::vstring text(TTW(textNo));
  text.Replace(L"#WHO#", name);
  // The amount is written without its sign. Texts chosen with showValue off keep their wording
  // untouched.
  if (showValue) text.Replace(L"#VAL#", std::abs(value));
  const std::wstring& line = text.str();
  if (!line.empty() && ActionSeams::Get().addChatLog) ActionSeams::Get().addChatLog(kDamageChatMode, line, victimMine);
}
