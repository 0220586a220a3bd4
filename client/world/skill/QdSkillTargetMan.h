#pragma once
// The last area in which each casting unit's skill searched for targets,
// drawn as a white wire outline while the unit still performs that skill.
// Searches, a pilot's end and the draw pass all reach the map of areas, so
// it is locked (re-entrantly); pilots are looked up outside the lock, since
// a dying pilot removes its entry while the pilot registry is held. One
// program-wide instance.
#include <cstdint>
#include <map>
#include <memory>

#include "base/memory/CCriticalSection.h"
#include "base/text/GUID.h"
#include "client/world/skill/SkillAreaMarkers.h"
#include "client/world/skill/SkillAreaOutline.h"
#include "engine/scene/NiMaterialProperty.h"

class NiCamera;
class NiCullingProcess;
class NiRenderer;

class QdSkillTargetMan {
 public:
  static constexpr const char* TARGETING_NIF = "../Data/5_Effect/0_Common/ef_select_01.nif";
  static constexpr const char* SELECT_ENEMY_NIF = "../Data/5_Effect/0_Common/ef_select_02.nif";

  struct stTargetArea {
    explicit stTargetArea(NiMaterialProperty* material) : kOutline(material) {}

    SkillAreaOutline kOutline;
    SkillAreaMarkers kMarkers;
    NiPoint3 m_kDir = NiPoint3(0.0f, 0.0f, 0.0f);
    int32_t m_iSkillNo = 0;
    int32_t m_iFindType = 0;
    NiPoint3 m_kPos = NiPoint3(0.0f, 0.0f, 0.0f);
    float m_fRange = 0.0f;
    float m_fWidth = 0.0f;
    float m_fEffectRange = 0.0f;
  };

  QdSkillTargetMan() = default;
  virtual ~QdSkillTargetMan();
  QdSkillTargetMan(const QdSkillTargetMan&) = delete;
  QdSkillTargetMan& operator=(const QdSkillTargetMan&) = delete;

  void Init();
  void Clear();
  // Keeps the caster's latest shown search.
  void SetTargetArea(const Kt::GUID& caster, int32_t skillNo, int32_t findType, const NiPoint3& dir,
                     const NiPoint3& pos, float range, float width, float effectRange);
  void RemoveCaster(const Kt::GUID& caster);
  const stTargetArea* FindArea(const Kt::GUID& caster) const;
  void EnableTargetAreaDisplay(bool show) { m_bShowTargetArea = show; }
  void SetDrawTargetMark(bool draw) { m_bDrawTargetMark = draw; }
  bool IsTargetAreaDisplayed() const { return m_bShowTargetArea; }
  bool IsDrawingTargetMark() const { return m_bDrawTargetMark; }
  void SetAccumTime(float time) { m_fAccumTime = time; }
  void Draw(NiRenderer* renderer, const NiCamera* camera, NiCullingProcess* culler);

  NiNode* GetTargetingNif() const { return m_spTargetingNif; }
  NiNode* GetSelectEnemyNif() const { return m_spSelectEnemyNif; }
  size_t GetAreaCount() const { return m_kAreaMap.size(); }

 private:
  // Loads the two selection markers when missing; false (logged) when one
  // cannot be loaded.
  bool LoadSelectionMarkers();

  NiPointer<NiMaterialProperty> m_spMaterial;
  bool m_bShowTargetArea = false;
  bool m_bDrawTargetMark = false;
  NiPointer<NiNode> m_spTargetingNif;
  NiPointer<NiNode> m_spSelectEnemyNif;
  float m_fAccumTime = 0.0f;
  std::map<Kt::GUID, std::unique_ptr<stTargetArea>> m_kAreaMap;
  mutable Kt::CCriticalSection m_kLock;
};

extern QdSkillTargetMan g_kSkillTargetMan;

// Loads a selection marker through the scene-file cache and starts its
// animations; false when it cannot be loaded.
bool LoadSkillSelectionMarker(NiPointer<NiNode>& marker, const char* path);
// Sets the material's colours to one and its shininess to 0.
void SetSkillAreaColor(NiMaterialProperty& material, const NiColor& color);
