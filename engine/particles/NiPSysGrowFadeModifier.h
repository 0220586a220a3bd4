#pragma once
// Sizes particles by age: particles of the grow generation grow from 1e-4
// to 1 over the grow time after birth, those of the fade generation shrink
// to 1e-4 over the fade time before death; the smaller factor wins.
#include <cstdint>

#include "engine/particles/NiPSysModifier.h"

class NiPSysGrowFadeModifier : public NiPSysModifier {
  NiDeclareTypeRecord

      public : NiPSysGrowFadeModifier()
      : NiPSysModifier(nullptr, ORDER_GENERAL) {}
  NiPSysGrowFadeModifier(const char* pcName, float fGrowTime, uint16_t usGrowGeneration, float fFadeTime,
                         uint16_t usFadeGeneration);

  void Update(float fTime, NiPSysData* pkData) override;

  float GetGrowTime() const { return m_fGrowTime; }
  void SetGrowTime(float fValue) { m_fGrowTime = fValue; }
  uint16_t GetGrowGeneration() const { return m_usGrowGeneration; }
  void SetGrowGeneration(uint16_t usValue) { m_usGrowGeneration = usValue; }
  float GetFadeTime() const { return m_fFadeTime; }
  void SetFadeTime(float fValue) { m_fFadeTime = fValue; }
  uint16_t GetFadeGeneration() const { return m_usFadeGeneration; }
  void SetFadeGeneration(uint16_t usValue) { m_usFadeGeneration = usValue; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  float m_fGrowTime = 0.0f;
  uint16_t m_usGrowGeneration = 0;
  float m_fFadeTime = 0.0f;
  uint16_t m_usFadeGeneration = 0;
};
