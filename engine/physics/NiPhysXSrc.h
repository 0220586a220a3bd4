#pragma once
// Base of the sources: they sample a scene-graph node before a step and move
// an SDK actor with it.
#include "engine/scene/NiObject.h"

class NiTransform;

class NiPhysXSrc : public NiObject {
  NiDeclareTypeRecord

 public:
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;

  virtual void SampleSceneGraph(float time, const NiTransform& inverseRoot, float scale, bool force) = 0;
  virtual void ApplyToActors(float beginTime, float endTime) = 0;

  bool GetActive() const { return m_active; }
  void SetActive(bool active) { m_active = active; }
  bool GetInterpolate() const { return m_interpolate; }
  void SetInterpolate(bool interpolate) { m_interpolate = interpolate; }

 protected:
  void CopySrcMembers(NiPhysXSrc& clone) const;

 private:
  bool m_active = true;
  bool m_interpolate = false;
};
