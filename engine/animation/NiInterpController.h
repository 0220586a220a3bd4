#pragma once
// A time controller that holds no animation data itself: it asks its
// interpolators for values and writes them into its target. A controller
// manager may take it over (the manager-controlled bit of the flag word):
// it then sets the time range and the interpolators.
#include <cstdint>

#include "engine/scene/NiTimeController.h"

class NiAVObject;
class NiBlendInterpolator;
class NiInterpolator;

class NiInterpController : public NiTimeController {
  NiDeclareTypeRecord

 public:
  static constexpr uint16_t INVALID_INDEX = 0xFFFF;

  virtual uint16_t GetInterpolatorCount() const = 0;
  // The name the interpolator of the index stands for, or null.
  virtual const char* GetInterpolatorName(uint16_t usIndex) const = 0;
  virtual uint16_t FindInterpolatorIndex(const char* pcName) const = 0;
  virtual NiInterpolator* GetInterpolator(uint16_t usIndex = 0) const = 0;
  virtual void SetInterpolator(NiInterpolator* pkInterpolator, uint16_t usIndex = 0) = 0;
  // The key range of the interpolators, unless a manager sets it.
  virtual void RecomputeTimeRange();
  // The text a sequence finds the controller by, or null.
  virtual const char* GetControllerID() const { return nullptr; }
  // An interpolator that holds the target's current value.
  virtual NiInterpolator* MakePoseInterpolator(uint16_t usIndex = 0) = 0;
  // Writes the target's current value into a pose interpolator of the kind.
  virtual void CopyPoseInto(NiInterpolator* pkInterpolator, uint16_t usIndex = 0) = 0;
  virtual NiBlendInterpolator* MakeBlendInterpolator(uint16_t usIndex, bool bManagerControlled, bool bAccumulate,
                                                     float fWeightThreshold, uint8_t ucArraySize) = 0;
  // Makes the interpolators' keys exist at both times.
  virtual void EnsureTimeRange(float fStart, float fEnd) = 0;
  virtual bool AcceptsInterpolator(NiInterpolator* pkInterpolator, uint16_t usIndex = 0) const = 0;

  bool GetManagerControlled() const { return (m_usFlags & MANAGER_CONTROLLED_MASK) != 0; }
  void SetManagerControlled(bool bManaged);

  // EnsureTimeRange on every interpolator controller of the object, of its
  // properties and of its subtree.
  static void EnsureTimeRangeInTree(NiAVObject* pkObject, float fStart, float fEnd);

  // Files from 10.1.0.104 to 10.1.0.108 carry the manager-controlled bit in
  // a byte of its own.
  void LoadFromStream(NiNIFStream& kStream) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  NiInterpController();

  // Whether this update evaluates the interpolators, at m_fLastScaledTime: a
  // managed controller always does (its blends keep their own times); an
  // active one when the time moved or an update is forced; otherwise only
  // interpolators that update every frame.
  bool TakeUpdateTime(float fTime, bool bUpdatesEveryFrame);

  static constexpr uint16_t MANAGER_CONTROLLED_MASK = 0x0020;
};
