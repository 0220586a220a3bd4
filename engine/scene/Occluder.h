#pragma once
// The base of the occlusion culler's occluders: each belongs to a culling
// group (negative: none) and takes part in a pass only while active. The
// culler updates every occluder with the pass's camera, asks each whether an
// object's bound is hidden, and offers further nodes of a group to the
// occluder already made for it.
#include <cstdint>

#include "engine/scene/NiObject.h"

class NiBound;
class NiCamera;
class NiAVObject;

class Occluder : public NiObject {
  NiDeclareTypeRecord

 public:
  Occluder() = default;

  virtual void Update(const NiCamera& kCamera) = 0;
  // Non-zero when this occluder hides the bound.
  virtual int32_t IsOccluded(const NiCamera& kCamera, const NiBound& kWorldBound) = 0;
  // True when the object (a further piece of the group) is taken in; the
  // base takes it without change.
  virtual bool Merge(NiAVObject* pkObject);

  int32_t GetCullingGroup() const { return m_iCullingGroup; }
  void SetCullingGroup(int32_t iGroup) { m_iCullingGroup = iGroup; }
  bool IsActive() const { return m_bActive; }

 protected:
  void SetActive(bool bActive) { m_bActive = bActive; }

 private:
  int32_t m_iCullingGroup = -1;
  bool m_bActive = false;
};
