#pragma once
// Keeps the system's bound around its particles. With many particles only
// every step-th particle is visited an update, each update starting one
// particle further, and the bound is the merge of the last step partial
// bounds, so that it converges over step updates.
#include <cstdint>
#include <vector>

#include "engine/particles/NiPSysModifier.h"
#include "engine/system/NiBound.h"

class NiMeshPSysData;

class NiPSysBoundUpdateModifier : public NiPSysModifier {
  NiDeclareTypeRecord

      public :
      // The update skip that the first update works out from the max count.
      static constexpr int16_t AUTOMATIC_SKIP = -1;

  NiPSysBoundUpdateModifier();
  NiPSysBoundUpdateModifier(const char* pcName, int16_t sUpdateSkip);

  void Update(float fTime, NiPSysData* pkData) override;
  // The system left loses its dynamic bounds, the one joined gets them.
  void SetSystem(NiParticleSystem* pkSystem) override;

  int16_t GetUpdateSkip() const { return m_sUpdateSkip; }
  // Discards the partial bounds: max(skip, 1) empty ones.
  void SetUpdateSkip(int16_t sUpdateSkip);
  uint16_t GetCurrentSlot() const { return m_usCurrentSlot; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  // The step of this update when the particles per slot number iPerSlot.
  uint32_t StepFor(uint32_t uiActive, uint32_t uiPerSlot, uint32_t uiMaxCount);
  // Slots from the step on emptied; the merge of slot 0 and the non-empty
  // slots below the step; the slot advanced.
  NiBound FinishSlots(uint32_t uiStep);
  void UpdateParticleBound(NiPSysData& kData);
  void UpdateMeshBound(NiMeshPSysData& kData);

  int16_t m_sUpdateSkip = AUTOMATIC_SKIP;
  uint16_t m_usCurrentSlot = 0;
  std::vector<NiBound> m_kSlotBounds;
};
