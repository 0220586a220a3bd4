#pragma once
// An interpolator controller with one interpolator, whatever index is asked.
#include "engine/animation/NiInterpController.h"
#include "engine/system/NiPointer.h"

class NiSingleInterpController : public NiInterpController {
  NiDeclareTypeRecord

 public:
  ~NiSingleInterpController() override;

  // Whether the object is a target of the controller's kind.
  virtual bool AcceptsTarget(NiObjectNET* pkTarget) const = 0;
  bool TargetIsRequiredType() const override { return AcceptsTarget(m_pkTarget); }

  uint16_t GetInterpolatorCount() const override { return 1; }
  const char* GetInterpolatorName(uint16_t) const override { return nullptr; }
  uint16_t FindInterpolatorIndex(const char*) const override { return 0; }
  NiInterpolator* GetInterpolator(uint16_t usIndex = 0) const override;
  void SetInterpolator(NiInterpolator* pkInterpolator, uint16_t usIndex = 0) override;
  void RecomputeTimeRange() override;
  void EnsureTimeRange(float fStart, float fEnd) override;

  // From 10.1.0.104 on the interpolator's link follows the base part.
  void LoadFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  void ProcessClone(NiCloneContext& kContext) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  NiSingleInterpController();
  void CopyMembers(NiSingleInterpController* pkDest, NiCloneContext& kContext);
  // Whether this update evaluates the interpolator (see TakeUpdateTime).
  bool TakeUpdateTime(float fTime);
  // Files before 10.1.0.104 keep key data of their own: the link to it
  // becomes an interpolator over it at link time.
  static bool HasOldDataLink(const NiNIFStream& kStream);
  static void LoadOldDataLink(NiNIFStream& kStream);
  // A float interpolator over the old float data becomes the interpolator.
  void LinkOldFloatData(NiNIFStream& kStream);

  NiPointer<NiInterpolator> m_spInterpolator;
};
