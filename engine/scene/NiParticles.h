#pragma once
// A set of points that the renderer draws as camera-facing quads, each with
// the radius, size and rotation its particle data keeps. The data always
// counts as changing every frame, and only lights reach particles.
#include <cstdint>

#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiParticlesData.h"

class NiParticles : public NiGeometry {
  NiDeclareTypeRecord

 public:
  NiParticles() = default;
  explicit NiParticles(NiGeometryData* pkData) : NiGeometry(pkData) {}
  // Builds its particle data from the arrays (all new[], taken over).
  NiParticles(uint16_t usVertices, NiPoint3* pkVertex, NiPoint3* pkNormal, NiColorA* pkColor,
              NiQuaternion* pkRotations, float* pfRotationAngles, NiPoint3* pkRotationAxes);

  // A state with projected lights or shadows, an environment map or a fog
  // map is replaced by one holding its lights alone. The materials are not
  // marked for re-evaluation.
  void UpdateEffectStateDown(NiEffectState* pkState) override;
  void RenderImmediate(NiRenderer* pkRenderer) override;
  void UpdateDataConsistency(bool bHardwareSkinned) override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;
};
