#pragma once
// The local player's combo counter at the right edge of the screen: the
// count drawn from digit cells with a "combo" label that slides in as it
// grows, a stage text every tenth hit (with an experience-bonus text from
// the twentieth), all rising or growing away after 3 s without a hit. The
// count follows the local hits at once and is reconciled per skill with the
// server's count. Screen pixels; the application's time.
#include <cstdint>
#include <list>
#include <map>
#include <memory>

#include "engine/system/NiPointer.h"

class NiObject;
class NiScreenElements;
class NiScreenTexture;
class NiTexture;
class QdRenderer;

class QdChainAttack {
 public:
  static constexpr float TIME_OUT = 3.0f;
  static constexpr int32_t MAX_DIGITS = 100;
  static constexpr int32_t COMBO_SKILL_ABIL = 2091;

  enum NodeState : int32_t { APPEARING = 0, RESTING = 1, FADING = 2 };

  struct ComboNumNode {
    NiPointer<NiScreenTexture> label;
    NiPointer<NiScreenTexture> m_spNumber;
    int32_t advances[MAX_DIGITS] = {};
    int32_t digits = 0;
    int32_t targetX = 0, targetY = 0;
    int32_t startX = 0, startY = 0;
    bool fadeRequested = false;
    int32_t state = APPEARING;
    float stateTime = 0.0f;
  };

  struct StageNode {
    NiPointer<NiScreenElements> stage;
    NiPointer<NiScreenElements> bonus;
    int32_t state = APPEARING;
    float stateTime = 0.0f;
    int32_t stageNo = 0;
    bool bonusCarried = false;
  };

  QdChainAttack();
  virtual ~QdChainAttack();

  void Init();
  void Reset();
  void Terminate();

  void AddLocalHit(int32_t iSkillNo);
  void SyncServerCombo(int32_t iCombo, int32_t iSkillNo);
  void SetCombo(int32_t iCombo);
  // The names the actor and the packet handlers know them by.
  void AddHit(int32_t iSkillNo) { AddLocalHit(iSkillNo); }
  void SetChain(int32_t iCombo, int32_t iSkillNo) { SyncServerCombo(iCombo, iSkillNo); }

  void Update(float fTime, float fFrameTime);
  void Draw(QdRenderer* pkRenderer);

  void AddNewComboNumNode(int32_t iCombo);
  bool UpdateComboNumNode(ComboNumNode* pkNode, float fTime);
  void AddStageNode(int32_t iCombo);
  bool UpdateStageNode(StageNode* pkNode, float fTime);

  int32_t GetCombo() const { return m_iCombo; }
  const std::map<int32_t, int32_t>& SurplusHits() const { return m_kSurplus; }
  const std::map<int32_t, int32_t>& PredictedHits() const { return m_kPredicted; }
  const std::list<std::unique_ptr<ComboNumNode>>& Numbers() const { return m_kNumbers; }
  const std::list<std::unique_ptr<StageNode>>& Stages() const { return m_kStages; }

 private:
  static float Now();
  void ClearNodes();
  void FadeOutNumber(ComboNumNode& kNode, float fTime);
  void FadeOutAll(float fTime);
  NiScreenElements* MakeStageElement(NiTexture* pkTexture, float fLeft, float fTop, float fRight, float fBottom);
  void LayOutStage(StageNode& kNode, float fScale);

  float m_fLastHitTime = 0.0f;
  int32_t m_iCombo = 0;
  int32_t m_iLastServerCount = 0;
  std::map<int32_t, int32_t> m_kSurplus;
  std::map<int32_t, int32_t> m_kPredicted;
  bool m_bNewNumberPending = false;
  float m_fFadeTime = 0.2f;
  float m_fAppearTime = 0.1f;
  std::list<std::unique_ptr<ComboNumNode>> m_kNumbers;
  std::list<std::unique_ptr<StageNode>> m_kStages;
  NiPointer<NiTexture> m_spDigitTexture;
  NiPointer<NiTexture> m_spLabelTexture;
  NiPointer<NiTexture> m_spStageTexture;
  NiPointer<NiTexture> m_spBonusTexture;
  int32_t m_iLastStage = -1;
};

extern QdChainAttack g_kChainAttack;
