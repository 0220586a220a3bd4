/*
 * Remembers one search area per caster and draws those whose caster still performs the skill.
 * SetTargetArea fills the map, RemoveCaster erases from it, and Draw goes through a copy of it in
 * three steps: list the casters under the lock, decide what to draw without it, then draw under it
 * again. Init should run before the first SetTargetArea, because a new area's outline takes the
 * material that is current at that moment. The two free functions at the top also serve the
 * manager of the surrounding units' areas.
 */
#include "client/world/skill/QdSkillTargetMan.h"

#include <vector>

#include "base/memory/CAutoLock.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "client/world/skill/SkillAreaSeams.h"
#include "engine/scene/NiTimeController.h"
#include "engine/system/NiLogger.h"

QdSkillTargetMan g_kSkillTargetMan;

namespace {

// Skip leaves the caster out altogether, MarksOnly draws no outline, and Area draws the outline as
// well.
enum class ESkillAreaDraw { Skip, MarksOnly, Area };

}  // namespace

bool LoadSkillSelectionMarker(NiPointer<NiNode>& marker, const char* path) {
  // A marker already loaded is kept, so its animations are started only once.
  if (marker != nullptr) return true;
  const SkillAreaSeams& seams = SkillAreaSeams::Get();
  marker = seams.getNif ? seams.getNif(path) : nullptr;
  if (marker == nullptr) return false;
  NiTimeController::StartAnimations(marker);
  return true;
}

void SetSkillAreaColor(NiMaterialProperty& material, const NiColor& color) {
  // All four colours are set alike so that the outline shows the same colour however it is lit.
  material.SetAmbientColor(color);
  material.SetDiffuseColor(color);
  material.SetSpecularColor(color);
  material.SetEmittance(color);
  material.SetShineness(0.0f);
}

QdSkillTargetMan::~QdSkillTargetMan() = default;

void QdSkillTargetMan::Init() {
  m_spTargetingNif = nullptr;
  m_bShowTargetArea = false;
  m_bDrawTargetMark = false;
  m_spMaterial = new NiMaterialProperty;
  SetSkillAreaColor(*m_spMaterial, NiColor(1.0f, 1.0f, 1.0f));
  m_fAccumTime = 0.0f;
}

void QdSkillTargetMan::Clear() {
  Kt::CAutoLock lock(m_kLock);
  // Entries stay; what they hold goes.
  for (auto& [caster, area] : m_kAreaMap) area.reset();
  m_spTargetingNif = nullptr;
  m_spSelectEnemyNif = nullptr;
  // Without a material Draw renders no outline, even for areas set afterwards.
  m_spMaterial = nullptr;
}

// A caster has one entry: the first search makes its area, and later ones overwrite the values but
// keep the outline object.
void QdSkillTargetMan::SetTargetArea(const Kt::GUID& caster, int32_t skillNo, int32_t findType, const NiPoint3& dir,
                                     const NiPoint3& pos, float range, float width, float effectRange) {
  Kt::CAutoLock lock(m_kLock);
  std::unique_ptr<stTargetArea>& area = m_kAreaMap[caster];
  if (area == nullptr) area = std::make_unique<stTargetArea>(m_spMaterial);
  area->m_iSkillNo = skillNo;
  area->m_iFindType = findType;
  area->m_kDir = dir;
  area->m_kPos = pos;
  area->m_fRange = range;
  area->m_fWidth = width;
  area->m_fEffectRange = effectRange;
}

void QdSkillTargetMan::RemoveCaster(const Kt::GUID& caster) {
  Kt::CAutoLock lock(m_kLock);
  m_kAreaMap.erase(caster);
}

// Null for an unknown caster and for an entry emptied by Clear. The pointer is good only until the
// caster is removed or Clear runs.
const QdSkillTargetMan::stTargetArea* QdSkillTargetMan::FindArea(const Kt::GUID& caster) const {
  const auto found = m_kAreaMap.find(caster);
  return found != m_kAreaMap.end() ? found->second.get() : nullptr;
}

bool QdSkillTargetMan::LoadSelectionMarkers() {
  if (!LoadSkillSelectionMarker(m_spTargetingNif, TARGETING_NIF)) {
    NiLogger(8, "[QdSkillTargetMan] Create TargetingNif is Failed\n");
    return false;
  }
  if (!LoadSkillSelectionMarker(m_spSelectEnemyNif, SELECT_ENEMY_NIF)) {
    NiLogger(8, "[QdSkillTargetMan] Create SelectEnemyNif is Failed\n");
    return false;
  }
  return true;
}

void QdSkillTargetMan::Draw(NiRenderer* renderer, const NiCamera*, NiCullingProcess*) {
  // Copies the identifiers and skill numbers instead of pointers, as an area may be removed once
  // the lock is released.
  std::vector<std::pair<Kt::GUID, int32_t>> casters;
  {
    Kt::CAutoLock lock(m_kLock);
    for (const auto& [caster, area] : m_kAreaMap) {
      if (area != nullptr) casters.emplace_back(caster, area->m_iSkillNo);
    }
  }
  // The registry is asked outside the lock.
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  std::vector<std::pair<Kt::GUID, ESkillAreaDraw>> plan;
  for (const auto& [caster, skillNo] : casters) {
    // With the area display off, or for a caster without an actor or action, only the marks
    // remain. With it on, an area of skill 1200 is outlined while the caster performs 1200 and
    // skipped while it performs 1300.
    ESkillAreaDraw draw = ESkillAreaDraw::MarksOnly;
    if (m_bShowTargetArea) {
      const IActionActor* actor = registry != nullptr ? registry->FindActor(caster) : nullptr;
      const QdAction* action = actor != nullptr ? actor->GetAction() : nullptr;
      if (action != nullptr) draw = action->GetActionNo() == skillNo ? ESkillAreaDraw::Area : ESkillAreaDraw::Skip;
    }
    plan.emplace_back(caster, draw);
  }
  Kt::CAutoLock lock(m_kLock);
  for (const auto& [caster, draw] : plan) {
    // Looked up again because the caster may have been removed or its area emptied while the lock
    // was free.
    const auto found = m_kAreaMap.find(caster);
    if (draw == ESkillAreaDraw::Skip || found == m_kAreaMap.end() || found->second == nullptr) continue;
    stTargetArea& area = *found->second;
    if (draw == ESkillAreaDraw::Area && m_spMaterial != nullptr) {
      SetSkillAreaColor(*m_spMaterial, NiColor(1.0f, 1.0f, 1.0f));
      // A range search is shown as a sphere of the effect range around the position; any other
      // kind as a box of the search's width and range along its direction.
      if (area.m_iFindType == QdAction::FIND_RANGE) {
        area.kOutline.BuildSphereOutline(area.m_kPos, area.m_fEffectRange);
      } else {
        area.kOutline.BuildBoxOutline(area.m_kPos, area.m_kDir, area.m_fWidth, area.m_fRange);
      }
      area.kOutline.RenderOutline(renderer, m_fAccumTime);
    }
    // This step only makes sure that the markers are loaded. A failure ends the pass, so the
    // casters after this one get no outline in this call.
    if (m_bDrawTargetMark && !LoadSelectionMarkers()) return;
  }
}
