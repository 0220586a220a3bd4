/*
 * Finds the units around the local player that the player's current skill could reach and draws
 * their skill areas and selection marks. Draw refreshes the target list through UpdateTargetList,
 * then hands each listed unit that performs a skill to DrawAreas, and finally lets DrawMarks put a
 * marker on the listed units. Init must come before any area is drawn, since it makes the material
 * and the outline that DrawAreas uses unchecked; Clear drops both together. The SetTargetArea
 * methods place the textured markers and switch the outline's shape to match.
 */
#include "client/world/skill/QdMonSkillTargetMan.h"

#include "client/world/actions/ActionDefs.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/skill/QdSkillTargetMan.h"
#include "client/world/skill/SkillAreaSeams.h"
#include "engine/system/NiLogger.h"
#include "rules/skills/CSkillDef.h"
#include "rules/skills/EffectDamageRules.h"

QdMonSkillTargetMan g_kMonSkillTargetMan;

QdMonSkillTargetMan::~QdMonSkillTargetMan() = default;

void QdMonSkillTargetMan::Init() {
  m_bShowTargetArea = false;
  m_bDrawTargetMark = false;
  // Zero means "never refreshed", so the next UpdateTargetList searches at once, whatever the
  // interval.
  m_dwLastUpdateTime = 0;
  m_fAccumTime = 0.0f;
  m_spTargetingNif = nullptr;
  m_kMarkers.Clear();
  m_pkDefaultAttackAction = nullptr;
  m_spMaterial = new NiMaterialProperty;
  SetSkillAreaColor(*m_spMaterial, NiColor(1.0f, 1.0f, 1.0f));
  // The outline is built on the manager's own material, which is why recolouring that material
  // later changes the outline's colour.
  m_pkOutline = std::make_unique<SkillAreaOutline>(m_spMaterial);
}

// The default attack action came from the pool and goes back to it rather than being deleted. The
// display flags and the update interval keep their values.
void QdMonSkillTargetMan::Clear() {
  if (m_pkDefaultAttackAction != nullptr) QdActionPool::Instance().ReleaseAction(m_pkDefaultAttackAction);
  m_pkDefaultAttackAction = nullptr;
  m_spTargetingNif = nullptr;
  m_spSelectEnemyNif = nullptr;
  m_kMarkers.Clear();
  m_kTargetList.clear();
  m_pkOutline.reset();
  m_spMaterial = nullptr;
}

// The outline's shape follows only when the markers accept the area. Without an outline, before
// Init or after Clear, the marker is still placed.
void QdMonSkillTargetMan::SetTargetAreaCircle(const NiPoint3& pos, float radius) {
  if (m_kMarkers.SetTargetAreaCircle(pos, radius) && m_pkOutline != nullptr) {
    m_pkOutline->SetShape(SkillAreaOutline::SHAPE_SPHERE);
  }
}

void QdMonSkillTargetMan::SetTargetAreaRectangle(const NiPoint3& pos, const NiPoint3& dir, float width,
                                                 float length) {
  if (m_kMarkers.SetTargetAreaRectangle(pos, dir, width, length) && m_pkOutline != nullptr) {
    m_pkOutline->SetShape(SkillAreaOutline::SHAPE_BOX);
  }
}

void QdMonSkillTargetMan::SetTargetAreaTriangle(const NiPoint3& pos, const NiPoint3& dir, float angleDegrees,
                                                float range) {
  if (m_kMarkers.SetTargetAreaTriangle(pos, dir, angleDegrees, range) && m_pkOutline != nullptr) {
    m_pkOutline->SetShape(SkillAreaOutline::SHAPE_RING);
  }
}

// Makes the action that stands in for the player's own when that has no targets. The ID is looked
// up anew on each call, and the action is kept while the ID is the same; otherwise the old one
// returns to the pool first. False means no player, actor or ID. True does not promise an action:
// the caller still checks for null.
bool QdMonSkillTargetMan::EnsureDefaultAttackAction() {
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  const IActionPilot* pilot = registry != nullptr ? registry->GetPlayerPilot() : nullptr;
  if (pilot == nullptr || pilot->GetActor() == nullptr) return false;
  const SkillAreaSeams& seams = SkillAreaSeams::Get();
  const std::string id = seams.findActionID ? seams.findActionID(*pilot, DEFAULT_ATTACK_KIND) : std::string();
  if (id.empty()) return false;
  if (m_pkDefaultAttackAction != nullptr && m_pkDefaultAttackAction->GetID() == id) return true;
  QdActionPool& pool = QdActionPool::Instance();
  if (m_pkDefaultAttackAction != nullptr) pool.ReleaseAction(m_pkDefaultAttackAction);
  m_pkDefaultAttackAction = pool.CreateAction(id, true);
  return true;
}

void QdMonSkillTargetMan::UpdateTargetList() {
  const SkillAreaSeams& seams = SkillAreaSeams::Get();
  const uint32_t now = seams.timeGetTime ? seams.timeGetTime() : 0;
  // An interval of 0 turns the limit off. With an interval of 100 and a last refresh at 1000, a
  // call at 1100 still returns and one at 1101 searches. The unsigned difference stays right when
  // the millisecond clock wraps.
  if (m_dwUpdateInterval != 0 && m_dwLastUpdateTime != 0 && now - m_dwLastUpdateTime <= m_dwUpdateInterval) return;
  // The time is noted and the list emptied before the checks below, so a player without a skill
  // leaves an empty list, and that result too holds for the interval.
  m_dwLastUpdateTime = now;
  m_kTargetList.clear();
  IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  IActionPilot* pilot = registry != nullptr ? registry->GetPlayerPilot() : nullptr;
  IActionActor* player = pilot != nullptr ? pilot->GetActor() : nullptr;
  const QdAction* current = player != nullptr ? player->GetAction() : nullptr;
  const CSkillDef* def = current != nullptr ? ActionSkillDef(current->GetActionNo()) : nullptr;
  if (def == nullptr) return;
  const QdAction* searching = current;
  // An action that has targets of its own, or a skill of type 2, searches by its own number. For
  // the others the default attack's number decides who counts as a target.
  if (current->GetTargetList().empty() && def->GetType() != 2) {
    if (!EnsureDefaultAttackAction()) return;
    searching = m_pkDefaultAttackAction;
    if (searching == nullptr) {
      NiLogger(16, "[ASSERT](%s-%d) m_pkDefaultAttackAction\n", "QdMonSkillTargetMan::UpdateTargetList", __LINE__);
      return;
    }
  }
  QdAction::FindTargets(searching->GetActionNo(), QdAction::FIND_RANGE, player->GetPos(), player->GetMovingDir(),
                        SEARCH_RANGE, 0.0f, SEARCH_RANGE, nullptr, SEARCH_MAX_TARGETS, true, &m_kTargetList, pilot,
                        false);
}

// Draws a unit's first area in red and, when ability 544 is not 0, its second in blue. Ability 541
// picks the shape, 545 sizes the first area and 546 the second: with 541 = 0, 545 = 100, 544 = 1
// and 546 = 200 a red sphere of 100 is followed by a blue one of 200. The caller must have checked
// that the outline exists.
void QdMonSkillTargetMan::DrawAreas(NiRenderer* renderer, IActionActor& actor, const CSkillDef& def) {
  SkillAreaOutline& outline = *m_pkOutline;
  const float range = static_cast<float>(CS_GetHealValue(actor.GetUnit(), &def));
  const NiPoint3 pos = actor.GetPos();
  const NiPoint3 dir = actor.GetMovingDir();
  const int32_t kind = def.GetAbil(541);
  const auto size = [&def](uint16_t ability) { return static_cast<float>(def.GetAbil(ability)); };
  const float h = SkillAreaOutline::OUTLINE_HEIGHT;
  const bool second = def.GetAbil(544) != 0;
  // For a shape other than 0, 1 and 2, abilities 544 and 546 are the two sides of one box, so both
  // must be set.
  const bool otherBox = second && def.GetAbil(546) != 0;
  SetSkillAreaColor(*m_spMaterial, NiColor(1.0f, 0.0f, 0.0f));
  switch (kind) {
    case 0: outline.BuildSphereOutline(pos, size(545)); break;
    case 1: outline.BuildBoxOutline(pos, dir, size(545), range, h); break;
    case 2: outline.BuildRingOutline(pos, dir, size(545), h, range); break;
    default:
      if (otherBox) SetTargetAreaRectangle(pos, dir, size(544), size(546));
      break;
  }
  // One outline and one material serve both areas, so the red one has to be rendered before the
  // colour and the shape change.
  outline.RenderOutline(renderer, m_fAccumTime);
  SetSkillAreaColor(*m_spMaterial, NiColor(0.0f, 0.0f, 1.0f));
  if (!second) return;
  switch (kind) {
    case 0: outline.BuildSphereOutline(pos, size(546)); break;
    case 1: outline.BuildBoxOutline(pos, dir, size(546), range, h); break;
    case 2: outline.BuildRingOutline(pos, dir, size(546), h, range); break;
    default:
      if (!otherBox) return;
      outline.BuildBoxOutline(pos, dir, size(544), size(546), h);
      break;
  }
  outline.RenderOutline(renderer, m_fAccumTime);
}

void QdMonSkillTargetMan::DrawMarks(NiRenderer* renderer, const NiCamera* camera) {
  // Both markers are loaded on first use and kept. If either fails, no mark is drawn, and the next
  // call tries again.
  if (!LoadSkillSelectionMarker(m_spTargetingNif, QdSkillTargetMan::TARGETING_NIF)) {
    NiLogger(8, "[QdMonSkillTargetMan] Create TargetingNif is Failed\n");
    return;
  }
  if (!LoadSkillSelectionMarker(m_spSelectEnemyNif, QdSkillTargetMan::SELECT_ENEMY_NIF)) {
    NiLogger(8, "[QdMonSkillTargetMan] Create SelectEnemyNif is Failed\n");
    return;
  }
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  const SkillAreaSeams& seams = SkillAreaSeams::Get();
  for (const QdActionTargetInfo& target : m_kTargetList.GetTargets()) {
    const IActionActor* actor = registry != nullptr ? registry->FindActor(target.kTarget) : nullptr;
    if (actor == nullptr) continue;
    const NiAVObject* node = actor->GetMarkerNode();
    // The actor's marker node comes first; the "char_root" node of its model is the fallback.
    if (node == nullptr && actor->GetNIFRoot() != nullptr) node = actor->GetNIFRoot()->FindByName("char_root");
    // Without a node the marker stays where it was last placed.
    if (node != nullptr) {
      // A single marker node serves all targets, so it is moved, updated and drawn for one target
      // before the next one moves it.
      m_spSelectEnemyNif->SetTranslate(node->GetWorldTranslate());
      m_spSelectEnemyNif->Update(m_fAccumTime);
    }
    if (seams.cullAndDraw) seams.cullAndDraw(renderer, camera, m_spSelectEnemyNif);
  }
}

void QdMonSkillTargetMan::Draw(NiRenderer* renderer, const NiCamera* camera, NiCullingProcess*) {
  // Both displays work from the same list, so it is refreshed once here, and not at all while both
  // are off.
  if (m_bDrawTargetMark || m_bShowTargetArea) UpdateTargetList();
  if (m_bShowTargetArea && m_pkOutline != nullptr) {
    const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
    for (const QdActionTargetInfo& target : m_kTargetList.GetTargets()) {
      // The list holds identifiers, not actors. A unit that has gone since the last refresh is
      // simply not found and is passed over.
      IActionActor* actor = registry != nullptr ? registry->FindActor(target.kTarget) : nullptr;
      const QdAction* action = actor != nullptr ? actor->GetAction() : nullptr;
      const CSkillDef* def = action != nullptr ? ActionSkillDef(action->GetActionNo()) : nullptr;
      if (def != nullptr) DrawAreas(renderer, *actor, *def);
    }
  }
  if (m_bDrawTargetMark) DrawMarks(renderer, camera);
}
