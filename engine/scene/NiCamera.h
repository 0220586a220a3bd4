#pragma once
// The spatial object through which a scene is seen. The world rotation's
// columns are the viewing direction, the up and the right vectors, the world
// translation is the eye. The view frustum and the viewport give the
// projection; a world-to-clip matrix, recomputed with the world transform,
// projects points, measures spheres on screen and turns screen points into
// picking rays.
#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiViewFrustum.h"
#include "engine/scene/NiViewport.h"

class NiRenderTargetGroup;

class NiCamera : public NiAVObject {
  NiDeclareTypeRecord

 public:
  static constexpr float DEFAULT_EPSILON = 1e-5f;

  static NiObject* CreateObject() { return new NiCamera; }

  NiCamera();

  const NiViewFrustum& GetViewFrustum() const { return m_kViewFrustum; }
  // Raises the near distance to far / the largest ratio and to the smallest
  // near distance; the matrix follows at the next world transform update.
  void SetViewFrustum(const NiViewFrustum& kFrustum);
  const NiViewport& GetViewPort() const { return m_kPort; }
  void SetViewPort(const NiViewport& kPort) { m_kPort = kPort; }
  float GetMinNearPlaneDist() const { return m_fMinNearPlaneDist; }
  void SetMinNearPlaneDist(float fDist) { m_fMinNearPlaneDist = fDist; }
  float GetMaxFarNearRatio() const { return m_fMaxFarNearRatio; }
  void SetMaxFarNearRatio(float fRatio) { m_fMaxFarNearRatio = fRatio; }
  // Scale for level-of-detail distances.
  float GetLODAdjust() const { return m_fLODAdjust; }
  void SetLODAdjust(float fAdjust) { m_fLODAdjust = fAdjust; }

  NiPoint3 GetWorldLocation() const { return m_kWorld.m_Translate; }
  NiPoint3 GetWorldDirection() const { return m_kWorld.m_Rotate.GetCol(0); }
  NiPoint3 GetWorldUpVector() const { return m_kWorld.m_Rotate.GetCol(1); }
  NiPoint3 GetWorldRightVector() const { return m_kWorld.m_Rotate.GetCol(2); }
  // Rows: horizontal and vertical clip coordinates, depth, divisor.
  const float (*GetWorldToCameraMatrix() const)[4] { return m_aafWorldToCam; }

  // Turns the camera towards the target; false (nothing changed) when the
  // target is the eye or the up vector lies along the line of sight.
  bool LookAtWorldPoint(const NiPoint3& kTarget, const NiPoint3& kUp);
  // Near and far around the sphere; false when it lies behind the eye.
  bool FitNearAndFarToBound(const NiBound& kBound);
  // Re-centres top and bottom (or left and right) for the aspect ratio.
  void AdjustAspectRatio(float fAspect, bool bAdjustVertical);

  // Viewport coordinates of a world point; false behind the eye (outputs at
  // the largest float) or outside the viewport (outputs written).
  bool ProjectWorldPoint(const NiPoint3& kPoint, float& fX, float& fY, float fEpsilon = DEFAULT_EPSILON) const;
  bool ProjectWorldPointDepth(const NiPoint3& kPoint, float& fX, float& fY, float& fDepth,
                              float fEpsilon = DEFAULT_EPSILON) const;
  // The clip-space rectangle (x, y in -1..1) and depth range (0..1) of a
  // sphere.
  void GetScreenExtent(const NiBound& kBound, NiPoint3& kMin, NiPoint3& kMax, float fEpsilon = DEFAULT_EPSILON) const;
  // The sphere's diameter in fractions of the frustum's width and height.
  void GetProjectedSize(const NiBound& kBound, float afSize[2], float fEpsilon = DEFAULT_EPSILON) const;

  // A picking ray through a point given in frustum units.
  void ViewPointToRay(float fX, float fY, NiPoint3& kOrigin, NiPoint3& kDir) const;
  // A picking ray through a pixel of the group's first buffer (the current
  // renderer's default group for null); false without a renderer or for a
  // pixel outside the viewport.
  bool WindowPointToRay(uint32_t uiX, uint32_t uiY, NiPoint3& kOrigin, NiPoint3& kDir,
                        NiRenderTargetGroup* pkGroup = nullptr) const;

  void ComputeWorldTransform() override;
  // The eye; the radius stays 0.
  void ComputeWorldBound() override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  void CopyMembers(NiCamera* pkDest, NiCloneContext& kContext);

 private:
  void UpdateWorldToClipMatrix();
  // Row times the point extended by 1.
  float Row(int iRow, const NiPoint3& kPoint) const;

  float m_aafWorldToCam[4][4] = {};
  NiViewFrustum m_kViewFrustum{-0.5f, 0.5f, 0.5f, -0.5f, 1.0f, 2.0f, false};
  float m_fMinNearPlaneDist = 0.1f;
  float m_fMaxFarNearRatio = 10000.0f;
  NiViewport m_kPort{0.0f, 1.0f, 1.0f, 0.0f};
  float m_fLODAdjust = 1.0f;
};
