#pragma once
// Drives three consecutive elements of the float array of a named floats
// extra data of its target with a point (x, y, z). Elements past the array
// are skipped one by one.
#include <string>

#include "engine/animation/NiExtraDataController.h"
#include "engine/system/NiPoint3.h"

class NiFloatsExtraDataPoint3Controller : public NiExtraDataController {
  NiDeclareTypeRecord

 public:
  NiFloatsExtraDataPoint3Controller() = default;
  NiFloatsExtraDataPoint3Controller(const NiFixedString& kName, int32_t iIndex)
      : NiExtraDataController(kName), m_iFloatsExtraDataIndex(iIndex) {}

  int32_t GetFloatsExtraDataIndex() const { return m_iFloatsExtraDataIndex; }

  void Update(float fTime) override;
  // "name[index]".
  const char* GetControllerID() const override { return IndexedControllerID(m_iFloatsExtraDataIndex, m_kControllerID); }
  NiInterpolator* MakePoseInterpolator(uint16_t usIndex = 0) override;
  void CopyPoseInto(NiInterpolator* pkInterpolator, uint16_t usIndex = 0) override;
  NiBlendInterpolator* MakeBlendInterpolator(uint16_t usIndex, bool bManagerControlled, bool bAccumulate,
                                             float fWeightThreshold, uint8_t ucArraySize) override;
  bool AcceptsInterpolator(NiInterpolator* pkInterpolator, uint16_t usIndex = 0) const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  NiPoint3 GetTargetPoint() const;

  int32_t m_iFloatsExtraDataIndex = -1;
  mutable std::string m_kControllerID;
};
