#pragma once
// One status effect's icon over an actor's head: a 10 x 10 square facing
// the camera that grows and fades in over 0.2 s when the effect starts and
// shrinks and fades out when it ends. States: 0 new, 1 fading in, 2 shown,
// 3 fading out, 4 finished.
#include <cstdint>

#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"

class NiCamera;
class NiMaterialProperty;
class NiTriStrips;
class NiRenderer;

class QdHeadBuffIcon {
 public:
  enum State : int32_t { NEW, FADING_IN, SHOWN, FADING_OUT, FINISHED };
  static constexpr float FADE_TIME = 0.2f;

  // The icon of the effect's definition (ability 50001); 0 when the effect
  // has no definition or no icon.
  explicit QdHeadBuffIcon(int32_t iEffectNo);
  virtual ~QdHeadBuffIcon();

  // The quad from the UI scene's icon sheet; false without the sheet.
  bool InitIconObj();
  void FadeIn();
  void FadeOut();
  // Only while a world exists: the state and the world time it began.
  void SetState(int32_t iState);
  // The accumulated world time.
  void Update(float fTime);
  void Draw(NiRenderer* pkRenderer, NiCamera* pkCamera);

  int32_t GetEffectNo() const { return m_iEffectNo; }
  int32_t GetIconNo() const { return m_iIconNo; }
  int32_t GetState() const { return m_iState; }
  float GetValue() const { return m_fCurrent; }
  float GetXOffset() const { return m_fXOffset; }
  void SetXOffset(float fOffset) { m_fXOffset = fOffset; }
  bool IsHidden() const { return m_bHidden; }
  void SetHidden(bool bHidden) { m_bHidden = bHidden; }
  void SetPosition(const NiPoint3& kPosition) { m_kPosition = kPosition; }
  NiTriStrips* Quad() const;

 private:
  void StartFade(int32_t iState, float fTarget);

  NiPoint3 m_kPosition;
  float m_fXOffset = 0.0f;
  float m_fTarget = 0.0f;
  float m_fStart = 0.0f;
  float m_fCurrent = 0.0f;
  NiPointer<NiTriStrips> m_spQuad;
  NiPointer<NiMaterialProperty> m_spMaterial;
  int32_t m_iIconNo = 0;
  int32_t m_iEffectNo;
  int32_t m_iState = NEW;
  float m_fStateTime = 0.0f;
  bool m_bHidden = false;
};
