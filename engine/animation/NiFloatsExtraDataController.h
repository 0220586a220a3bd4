#pragma once
// Drives one element of the float array of a named floats extra data of
// its target. An index outside the array reads 0 and writes nothing.
#include <string>

#include "engine/animation/NiExtraDataController.h"

class NiFloatsExtraDataController : public NiExtraDataController {
  NiDeclareTypeRecord

 public:
  NiFloatsExtraDataController() = default;
  NiFloatsExtraDataController(const NiFixedString& kName, int32_t iIndex)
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
  // The index; files before 10.1.0.104 then link old float data, which
  // linking puts a float interpolator over.
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  float GetTargetFloat() const;

  int32_t m_iFloatsExtraDataIndex = -1;
  mutable std::string m_kControllerID;
};
