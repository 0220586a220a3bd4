#pragma once
// Base of the destinations: they sample an SDK actor after a step and write
// its pose into a scene-graph node.
#include "engine/scene/NiObject.h"

class NiTransform;

class NiPhysXDest : public NiObject {
  NiDeclareTypeRecord

 public:
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;

  virtual void SampleActors(float time, const NiTransform& root, float scale, bool force) = 0;
  virtual void ApplyToSceneGraph(float time) = 0;

  bool GetActive() const { return m_active; }
  void SetActive(bool active) { m_active = active; }
  bool GetInterpolate() const { return m_interpolate; }
  void SetInterpolate(bool interpolate) { m_interpolate = interpolate; }

 protected:
  void CopyDestMembers(NiPhysXDest& clone) const;

 private:
  bool m_active = true;
  bool m_interpolate = false;
};
