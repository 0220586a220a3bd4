#pragma once
// The numbers and words that float over characters in the world: damage
// dealt and taken, experience, HP and MP restored, kill counts, mission and
// skill texts and short words. Each is a copy of a small scene of textured
// planes whose texture coordinates are pointed at glyph cells; it appears
// (grows in), holds and rises while it fades, on the world's time, and is
// drawn over the scene in creation order.
#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "client/world/objects/QdIWorldObject.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"

class NiAVObject;
class NiCamera;
class NiNode;
class NiSourceTexture;
class QdRenderer;

enum EDamageNumKind : int32_t {
  DNK_DAMAGE = 0,
  DNK_SKILL_TEXT = 1,
  DNK_SIMPLE_TEXT = 2,
  DNK_EXP = 3,
  DNK_HPMP = 4,
  DNK_CRITICAL = 5,
  DNK_SMALL_DAMAGE = 6,
  DNK_KILL_COUNT = 7,
  DNK_MISSION_TEXT = 8,
  DNK_DAMAGE_PLUS = 9,
  DNK_KIND_COUNT = 10
};

// A world object of its own kind: one per world, which updates it with the
// world's time and deletes it with itself.
class QdDamageNumMan : public QdIWorldObject {
  NiDeclareTypeRecord

 public:
  static constexpr float PILE_UP_DELAY = 0.15f;
  static constexpr float KILL_COUNT_HOLD = 2.3f;

  enum Phase : uint8_t { APPEAR = 0, HOLD = 1, RISE = 2 };

  struct DamageNumNode {
    int32_t kind = DNK_DAMAGE;
    NiPointer<NiNode> scene;
    uint8_t phase = APPEAR;
    int32_t value = 0;
    NiPoint3 position;
    NiPoint3 secondPosition;
    float startTime = 0.0f;
    float riseStart = 0.0f;
    float holdStart = 0.0f;
    bool keepBelowTop = false;
    float scaleTime = 0.0f;
    float moveTime = 0.0f;
  };

  // The glyph textures held for the manager's life.
  enum Texture : int32_t {
    TEX_DAMAGE,
    TEX_DAMAGE_PLAYER,
    TEX_SKILL_TEXT,
    TEX_SIMPLE_TEXT,
    TEX_EXP,
    TEX_HP,
    TEX_MP,
    TEX_CRITICAL,
    TEX_SMALL_WHITE,
    TEX_SMALL_PURPLE,
    TEX_SMALL_RED,
    TEX_KILL_COUNT,
    TEX_MISSION,
    TEX_CRITICAL_BACK,
    TEX_CRITICAL_FRONT,
    TEXTURE_COUNT
  };

  QdDamageNumMan();
  ~QdDamageNumMan() override;
  QdDamageNumMan(const QdDamageNumMan&) = delete;
  QdDamageNumMan& operator=(const QdDamageNumMan&) = delete;

  // (Re)loads every glyph texture, warms the template cache and reads the
  // tuning values from the scripts.
  void Init();

  // Requests; nothing without a current world. Values below 0 and cells
  // outside their tables are refused.
  void AddDamageNum(int32_t iValue, const NiPoint3& kPosition, bool bToNonPlayer, bool bKeepBelowTop, bool bCritical,
                    int32_t iRelation, int32_t iMark);
  void AddSmallDamageNum(int32_t iValue, const NiPoint3& kPosition, bool bKeepBelowTop, bool bUnused,
                         uint8_t ucColour, int32_t iRelation, int32_t iMark);
  void AddExpNum(int32_t iValue, const NiPoint3& kPosition);
  void AddHpMpNum(int32_t iValue, const NiPoint3& kPosition, bool bHp);
  // Over the head point, sliding in from the camera's right when there is
  // a camera.
  void AddKillCountNum(int32_t iCount, const NiPoint3& kHeadPoint, NiCamera* pkCamera);
  void AddMissionText(int32_t iCell, const NiPoint3& kPosition);
  // The name the packet handlers know it by.
  void ShowMissionMark(int32_t iCell, const NiPoint3& kPosition) { AddMissionText(iCell, kPosition); }
  void AddSimpleText(int32_t iCell, const NiPoint3& kPosition);
  void AddSkillText(int32_t iCell, bool bUp, const NiPoint3& kPosition);

  // Animates every live number; the frame time is not used.
  bool Update(float fTime, float fFrameTime) override;
  // The world's overlay pass draws the numbers with the client renderer
  // (Draw below); the scene pass has nothing of them to draw.
  void Draw(NiRenderer*, NiCullingProcess*) override {}
  void Draw(QdRenderer* pkRenderer);
  // Any action leaves the numbers as they are; the XML holds nothing for them.
  bool ProcessAction(QdAction*) override { return true; }
  bool ParseXml(const TiXmlNode*, void* = nullptr, bool = false) override { return true; }

  const std::list<std::unique_ptr<DamageNumNode>>& Numbers() const { return m_kNumbers; }
  NiSourceTexture* GetTexture(Texture eTexture) const;
  float GetScaleTime(int32_t iKind) const;
  float GetMoveTime(int32_t iKind) const;

 private:
  void LoadTextures();
  NiSourceTexture* Need(Texture eTexture);
  void AddNumNode(int32_t iKind, NiNode* pkScene, int32_t iValue, const NiPoint3& kPosition, bool bKeepBelowTop,
                  bool bStartAnimations, const NiPoint3& kSecondPosition);
  bool Animate(DamageNumNode& kNode, float fTime);
  void Appear(DamageNumNode& kNode, float fTime);
  void Rise(DamageNumNode& kNode, float fTime);
  void KeepBelowScreenTop(DamageNumNode& kNode);
  NiPointer<NiNode> PlanarText(const char* pcTemplate, Texture eTexture, int32_t iCell, int32_t iCellHeight,
                               int32_t iCellWidth, float fTextureSize);

  float m_fInitialScale = 0.0f;
  float m_fScale = 0.0f;
  float m_fHoldingTime = 0.0f;
  float m_fMoveSpeed = 0.0f;
  float m_fMoveTargetScale = 0.0f;
  std::array<float, DNK_KIND_COUNT> m_afScaleTimes{};
  std::array<float, DNK_KIND_COUNT> m_afMoveTimes{};
  std::list<std::unique_ptr<DamageNumNode>> m_kNumbers;
  std::array<NiPointer<NiSourceTexture>, TEXTURE_COUNT> m_aspTextures;
};
