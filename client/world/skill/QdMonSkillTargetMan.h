#pragma once
// The skill areas of the units around the local player, drawn as red (the
// first area) and blue (the second) wire outlines while they perform a
// skill, with a selection marker on each of them; and the three textured
// area markers the scripts place. The list of units is refreshed at most
// once per interval. One program-wide instance; main thread only.
#include <cstdint>
#include <memory>

#include "client/world/actions/QdActionTargetList.h"
#include "client/world/skill/SkillAreaMarkers.h"
#include "client/world/skill/SkillAreaOutline.h"
#include "engine/scene/NiMaterialProperty.h"

class CSkillDef;
class IActionActor;
class NiCamera;
class NiCullingProcess;
class NiRenderer;
class QdAction;

class QdMonSkillTargetMan {
 public:
  // The default attack's action kind.
  static constexpr int32_t DEFAULT_ATTACK_KIND = 1045;
  static constexpr float SEARCH_RANGE = 256.0f;
  static constexpr int32_t SEARCH_MAX_TARGETS = 50;

  QdMonSkillTargetMan() = default;
  virtual ~QdMonSkillTargetMan();
  QdMonSkillTargetMan(const QdMonSkillTargetMan&) = delete;
  QdMonSkillTargetMan& operator=(const QdMonSkillTargetMan&) = delete;

  void Init();
  void Clear();
  void EnableTargetAreaDisplay(bool show) { m_bShowTargetArea = show; }
  void SetDrawTargetMark(bool draw) { m_bDrawTargetMark = draw; }
  bool IsTargetAreaDisplayed() const { return m_bShowTargetArea; }
  bool IsDrawingTargetMark() const { return m_bDrawTargetMark; }
  void SetAccumTime(float time) { m_fAccumTime = time; }
  void SetUpdateInterval(uint32_t milliseconds) { m_dwUpdateInterval = milliseconds; }

  void SetTargetAreaCircle(const NiPoint3& pos, float radius);
  void SetTargetAreaRectangle(const NiPoint3& pos, const NiPoint3& dir, float width, float length);
  void SetTargetAreaTriangle(const NiPoint3& pos, const NiPoint3& dir, float angleDegrees, float range);

  void UpdateTargetList();
  void Draw(NiRenderer* renderer, const NiCamera* camera, NiCullingProcess* culler);

  const QdActionTargetList& GetTargetList() const { return m_kTargetList; }
  const SkillAreaOutline* GetOutline() const { return m_pkOutline.get(); }
  const SkillAreaMarkers& GetMarkers() const { return m_kMarkers; }
  NiNode* GetSelectEnemyNif() const { return m_spSelectEnemyNif; }
  NiMaterialProperty* GetMaterial() const { return m_spMaterial; }

 private:
  bool EnsureDefaultAttackAction();
  void DrawAreas(NiRenderer* renderer, IActionActor& actor, const CSkillDef& def);
  void DrawMarks(NiRenderer* renderer, const NiCamera* camera);

  QdActionTargetList m_kTargetList;
  NiPointer<NiNode> m_spTargetingNif;
  NiPointer<NiNode> m_spSelectEnemyNif;
  NiPointer<NiMaterialProperty> m_spMaterial;
  std::unique_ptr<SkillAreaOutline> m_pkOutline;
  uint32_t m_dwLastUpdateTime = 0;
  uint32_t m_dwUpdateInterval = 0;
  float m_fAccumTime = 0.0f;
  bool m_bDrawTargetMark = false;
  QdAction* m_pkDefaultAttackAction = nullptr;
  bool m_bShowTargetArea = false;
  SkillAreaMarkers m_kMarkers;
};

extern QdMonSkillTargetMan g_kMonSkillTargetMan;
