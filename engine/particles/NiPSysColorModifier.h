#pragma once
// Colours each particle from colour keys over its relative age (age over
// life span, 0 to 1, held within the keys' time range).
#include "engine/particles/NiPSysModifier.h"
#include "engine/system/NiPointer.h"

class NiColorData;

class NiPSysColorModifier : public NiPSysModifier {
  NiDeclareTypeRecord

      public : NiPSysColorModifier();
  NiPSysColorModifier(const char* pcName, NiColorData* pkColorData);
  ~NiPSysColorModifier() override;

  // A particle of life span 0 or less takes the last key's colour.
  void Update(float fTime, NiPSysData* pkData) override;

  NiColorData* GetColorData() const { return m_spColorData; }
  // Also takes the data's first and last key times.
  void SetColorData(NiColorData* pkColorData);

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  NiPointer<NiColorData> m_spColorData;
  float m_fLoKeyTime = 0.0f;
  float m_fHiKeyTime = 0.0f;
};
