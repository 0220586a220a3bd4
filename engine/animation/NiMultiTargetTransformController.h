#pragma once
// Drives the transforms of many scene objects through one controller: one
// transform blend per target, all evaluated and applied in one update. The
// controller sequences' binding fills the targets; targets are plain
// pointers that the binding keeps valid.
#include <vector>

#include "engine/animation/NiBlendTransformInterpolator.h"
#include "engine/animation/NiInterpController.h"
#include "engine/system/NiPointer.h"

class NiAVObject;

class NiMultiTargetTransformController : public NiInterpController {
  NiDeclareTypeRecord

 public:
  NiMultiTargetTransformController() = default;
  explicit NiMultiTargetTransformController(uint16_t usTargets) { SetTargetCount(usTargets); }
  ~NiMultiTargetTransformController() override;

  // That many empty blends and no targets.
  void SetTargetCount(uint16_t usTargets);
  uint16_t GetTargetCount() const { return static_cast<uint16_t>(m_kTargets.size()); }
  NiAVObject* GetInterpTarget(uint16_t usIndex) const { return m_kTargets[usIndex]; }
  void SetInterpTarget(uint16_t usIndex, NiAVObject* pkTarget) { m_kTargets[usIndex] = pkTarget; }

  // Every target with its selective-update flag set takes its blend's value.
  void Update(float fTime) override;
  bool AnimatesTransform() const override { return true; }
  bool TargetIsRequiredType() const override;
  uint16_t GetInterpolatorCount() const override { return GetTargetCount(); }
  const char* GetInterpolatorName(uint16_t usIndex) const override;
  // The first target of that name, or INVALID_INDEX.
  uint16_t FindInterpolatorIndex(const char* pcName) const override;
  NiInterpolator* GetInterpolator(uint16_t usIndex = 0) const override;
  // The blends are the controller's own: nothing is replaced.
  void SetInterpolator(NiInterpolator*, uint16_t = 0) override {}
  void RecomputeTimeRange() override;
  // A wholly unset pose for an index without a target.
  NiInterpolator* MakePoseInterpolator(uint16_t usIndex = 0) override;
  void CopyPoseInto(NiInterpolator*, uint16_t = 0) override {}
  // The target's own blend; nothing is made.
  NiBlendInterpolator* MakeBlendInterpolator(uint16_t usIndex, bool bManagerControlled, bool bAccumulate,
                                             float fWeightThreshold, uint8_t ucArraySize) override;
  void EnsureTimeRange(float fStart, float fEnd) override;
  bool AcceptsInterpolator(NiInterpolator* pkInterpolator, uint16_t usIndex = 0) const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  // The blends are not stored: a load makes empty ones.
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  void ProcessClone(NiCloneContext& kContext) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  std::vector<NiPointer<NiBlendTransformInterpolator>> m_kBlends;
  std::vector<NiAVObject*> m_kTargets;
};
