/*
 * Combines the camera's world placement and view frustum into a 4 by 4 world-to-clip matrix and
 * answers projection, picking and size questions. ComputeWorldTransform rebuilds the matrix; point
 * projection and GetScreenExtent multiply by its rows, while GetProjectedSize and the ray
 * functions work from the frustum and the world axes. SetViewFrustum and AdjustAspectRatio change
 * the frustum without rebuilding the matrix, so an update must follow before points are projected.
 * LookAtWorldPoint and FitNearAndFarToBound recompute it themselves when they succeed.
 */
#include "engine/scene/NiCamera.h"

#include <algorithm>
#include <cstring>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiRenderer.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiCamera, NiAVObject);

namespace {

// Stands in for coordinates and sizes that cannot be computed because the depth is too small or
// negative.
constexpr float LARGEST_FLOAT = 3.402823466e38f;
constexpr uint32_t VERSION_LEGACY_FLAGS = 0x0A010002;  // 10.1.0.2
constexpr uint32_t VERSION_ORTHOGRAPHIC = 0x0A010005;  // 10.1.0.5
constexpr uint32_t VERSION_SECOND_LIST = 0x04010003;   // lists follow after 4.1.0.3
constexpr uint32_t VERSION_THIRD_LIST_FIRST = 0x0A010007;
constexpr uint32_t VERSION_THIRD_LIST_LAST = 0x0A01000E;

void SetRow(float afRow[4], const NiPoint3& kAxis, float fW) {
  afRow[0] = kAxis.x;
  afRow[1] = kAxis.y;
  afRow[2] = kAxis.z;
  afRow[3] = fW;
}

// Reads a link list whose objects are resolved and dropped.
void DropLinkList(NiNIFStream& kStream) {
  uint32_t uiCount = kStream.GetNumberOfLinkIDs();
  for (uint32_t i = 0; i < uiCount; ++i) kStream.ResolveLinkID();
}

// Limits an interval to -1..1 and keeps its ends in order. One that lies wholly outside collapses
// onto the nearer edge: -3..-2 becomes -1..-1 and 2..3 becomes 1..1.
void ClampExtent(float& fMin, float& fMax) {
  if (fMin < -1.0f) {
    fMin = -1.0f;
    fMax = std::min(std::max(fMax, -1.0f), 1.0f);
  } else if (fMax > 1.0f) {
    fMax = 1.0f;
    if (fMin > 1.0f) fMin = 1.0f;
  }
}

}  // namespace

NiCamera::NiCamera() {
  // The matrix and bound are computed here so that a new camera can be used before its first
  // update.
  ComputeWorldTransform();
  ComputeWorldBound();
}

void NiCamera::SetViewFrustum(const NiViewFrustum& kFrustum) {
  m_kViewFrustum = kFrustum;
  float fNear = kFrustum.m_fNear;
  // Raises the near plane until far / near is within the allowed ratio: with a ratio of 1000 and a
  // far plane of 5000, near is at least 5. The minimum distance is applied afterwards and can
  // raise it further.
  if (fNear < kFrustum.m_fFar / m_fMaxFarNearRatio) fNear = kFrustum.m_fFar / m_fMaxFarNearRatio;
  if (fNear < m_fMinNearPlaneDist) fNear = m_fMinNearPlaneDist;
  m_kViewFrustum.m_fNear = fNear;
}

// One clip coordinate of a world point, whose fourth component is taken as 1. Row 3 gives w: the
// distance along the view direction in perspective, and 1 in an orthographic view.
float NiCamera::Row(int iRow, const NiPoint3& kPoint) const {
  const float* afRow = m_aafWorldToCam[iRow];
  return afRow[0] * kPoint.x + afRow[1] * kPoint.y + afRow[2] * kPoint.z + afRow[3];
}

void NiCamera::UpdateWorldToClipMatrix() {
  const NiPoint3 kDir = GetWorldDirection();
  const NiPoint3 kUp = GetWorldUpVector();
  const NiPoint3 kRight = GetWorldRightVector();
  const NiPoint3& kEye = m_kWorld.m_Translate;
  const NiViewFrustum& f = m_kViewFrustum;
  // Scale and offset map left..right and bottom..top onto -1..1. For sides 0 and 4 the scale is
  // 0.5 and the offset 1, so 0 becomes -1 and 4 becomes 1.
  float fScaleX = 2.0f / (f.m_fRight - f.m_fLeft);
  float fScaleY = 2.0f / (f.m_fTop - f.m_fBottom);
  float fOffsetX = (f.m_fRight + f.m_fLeft) / (f.m_fRight - f.m_fLeft);
  float fOffsetY = (f.m_fTop + f.m_fBottom) / (f.m_fTop - f.m_fBottom);
  float fDepthRange = f.m_fFar - f.m_fNear;
  float fRightDotEye = kRight.Dot(kEye);
  float fUpDotEye = kUp.Dot(kEye);
  float fDirDotEye = kDir.Dot(kEye);
  // Without a perspective divide the offsets are plain constants, and depth runs linearly from 0
  // at the near plane to 1 at the far plane.
  if (f.m_bOrtho) {
    SetRow(m_aafWorldToCam[0], kRight * fScaleX, -fScaleX * fRightDotEye - fOffsetX);
    SetRow(m_aafWorldToCam[1], kUp * fScaleY, -fScaleY * fUpDotEye - fOffsetY);
    SetRow(m_aafWorldToCam[2], kDir * (1.0f / fDepthRange), -fDirDotEye / fDepthRange - f.m_fNear / fDepthRange);
    SetRow(m_aafWorldToCam[3], NiPoint3::ZERO, 1.0f);
    return;
  }
  // Every row is later divided by the view depth, so the side offsets are multiplied by the
  // direction to survive the divide. Depth still becomes 0 at near and 1 at far: with planes at 1
  // and 101 the scale is 1.01, giving (1.01 - 1.01) / 1 = 0 and (102.01 - 1.01) / 101 = 1.
  float fDepthScale = f.m_fFar / fDepthRange;
  SetRow(m_aafWorldToCam[0], kRight * fScaleX - kDir * fOffsetX, -fScaleX * fRightDotEye + fOffsetX * fDirDotEye);
  SetRow(m_aafWorldToCam[1], kUp * fScaleY - kDir * fOffsetY, -fScaleY * fUpDotEye + fOffsetY * fDirDotEye);
  SetRow(m_aafWorldToCam[2], kDir * fDepthScale, -fDepthScale * fDirDotEye - f.m_fNear * f.m_fFar / fDepthRange);
  SetRow(m_aafWorldToCam[3], kDir, -fDirDotEye);
}

bool NiCamera::LookAtWorldPoint(const NiPoint3& kTarget, const NiPoint3& kUp) {
  // Points from the target back to the camera, which is why it is negated for the view direction
  // below. Nothing is changed until all checks have passed, so a false answer leaves the camera as
  // it was.
  NiPoint3 kLook = m_kWorld.m_Translate - kTarget;
  if (kLook.SqrLength() < 1e-10f) return false;
  kLook.Unitize();
  NiPoint3 kRight = kUp.Cross(kLook);
  kRight.Unitize();
  // A unitized vector has length 1, so this catches the degenerate case where kUp is parallel to
  // the line of sight and the cross product vanishes.
  if (kRight.SqrLength() < 0.5f) return false;
  NiPoint3 kNewUp = kLook.Cross(kRight);
  kNewUp.Unitize();
  if (kNewUp.SqrLength() < 0.5f) return false;
  NiMatrix3 kRotate(-kLook, kNewUp, kRight);
  // The wanted rotation is in world space but the node stores a local one; the transpose of the
  // parent's rotation is its inverse and takes the parent's turn out.
  if (m_pkParent) kRotate = m_pkParent->GetWorldRotate().TransposedProduct(kRotate);
  SetRotate(kRotate);
  ComputeWorldTransform();
  ComputeWorldBound();
  return true;
}

bool NiCamera::FitNearAndFarToBound(const NiBound& kBound) {
  // Distance to the bound's centre along the view direction. At 100 with radius 20 the planes
  // become 80 and 120, unless the ratio or the minimum distance asks for a larger near value.
  float fCenter = GetWorldDirection().Dot(kBound.m_kCenter - m_kWorld.m_Translate);
  float fFar = fCenter + kBound.m_fRadius;
  // The bound lies entirely behind the camera; the frustum is left alone.
  if (fFar <= 0.0f) return false;
  m_kViewFrustum.m_fFar = fFar;
  m_kViewFrustum.m_fNear =
      std::max(std::max(fFar / m_fMaxFarNearRatio, fCenter - kBound.m_fRadius), m_fMinNearPlaneDist);
  ComputeWorldTransform();
  ComputeWorldBound();
  return true;
}

// Gives the frustum a width / height ratio of fAspect by resizing one pair of sides about its
// middle. A width of 2 and an aspect of 2 give a height of 1. fAspect must not be zero when the
// vertical sides are adjusted.
void NiCamera::AdjustAspectRatio(float fAspect, bool bAdjustVertical) {
  NiViewFrustum& f = m_kViewFrustum;
  if (bAdjustVertical) {
    float fMid = (f.m_fTop + f.m_fBottom) * 0.5f;
    float fHalf = (f.m_fRight - f.m_fLeft) / fAspect * 0.5f;
    f.m_fTop = fMid + fHalf;
    f.m_fBottom = fMid - fHalf;
  } else {
    float fMid = (f.m_fLeft + f.m_fRight) * 0.5f;
    float fHalf = (f.m_fTop - f.m_fBottom) * fAspect * 0.5f;
    f.m_fLeft = fMid - fHalf;
    f.m_fRight = fMid + fHalf;
  }
}

bool NiCamera::ProjectWorldPoint(const NiPoint3& kPoint, float& fX, float& fY, float fEpsilon) const {
  float fDepth;
  return ProjectWorldPointDepth(kPoint, fX, fY, fDepth, fEpsilon);
}

bool NiCamera::ProjectWorldPointDepth(const NiPoint3& kPoint, float& fX, float& fY, float& fDepth,
                                      float fEpsilon) const {
  float fW = Row(3, kPoint);
  // Points level with or behind the camera are refused even for a negative epsilon, since dividing
  // by such a w would mirror them or fail.
  if (fW <= std::max(fEpsilon, 0.0f)) {
    fX = fY = fDepth = LARGEST_FLOAT;
    return false;
  }
  float fClipX = Row(0, kPoint) / fW;
  float fClipY = Row(1, kPoint) / fW;
  const NiViewport& p = m_kPort;
  // Maps -1..1 onto the viewport: with a port from 0 to 1, a clip x of 0.5 becomes 0.75.
  fX = (p.m_fRight - p.m_fLeft) * 0.5f * fClipX + (p.m_fLeft + p.m_fRight) * 0.5f;
  fY = (p.m_fTop - p.m_fBottom) * 0.5f * fClipY + (p.m_fBottom + p.m_fTop) * 0.5f;
  fDepth = Row(2, kPoint) / fW;
  // Only the viewport sides decide the answer. A point beyond the far plane can still give true,
  // so callers that care must look at fDepth.
  return p.m_fLeft <= fX && fX <= p.m_fRight && p.m_fBottom <= fY && fY <= p.m_fTop;
}

void NiCamera::GetScreenExtent(const NiBound& kBound, NiPoint3& kMin, NiPoint3& kMax, float fEpsilon) const {
  const NiViewFrustum& f = m_kViewFrustum;
  const NiPoint3& kCenter = kBound.m_kCenter;
  float fRadius = kBound.m_fRadius;
  NiPoint3 kToCenter = kCenter - m_kWorld.m_Translate;
  if (f.m_bOrtho) {
    kMin.z = kMax.z = 0.0f;
  } else {
    // This depth is linear between the near and far planes, unlike the perspective depth that the
    // matrix gives.
    float fZ = GetWorldDirection().Dot(kToCenter) - f.m_fNear;
    kMin.z = (fZ - fRadius) / (f.m_fFar - f.m_fNear);
    kMax.z = (fZ + fRadius) / (f.m_fFar - f.m_fNear);
  }

  // The sphere is measured at four points on its surface, taken at right angles to the line from
  // the camera to its centre, so that they follow the sphere's direction rather than the screen
  // axes.
  NiPoint3 kSide = kToCenter.Cross(GetWorldUpVector());
  kSide.Unitize();
  NiPoint3 kUpward = GetWorldRightVector().Cross(kToCenter);
  kUpward.Unitize();
  const NiPoint3 kLeftPoint = kCenter - kSide * fRadius;
  const NiPoint3 kRightPoint = kCenter + kSide * fRadius;
  const NiPoint3 kBottomPoint = kCenter - kUpward * fRadius;
  const NiPoint3 kTopPoint = kCenter + kUpward * fRadius;
  float afW[4] = {Row(3, kLeftPoint), Row(3, kRightPoint), Row(3, kBottomPoint), Row(3, kTopPoint)};
  // If one of the points is too close to or behind the camera, its divide is meaningless, and the
  // whole screen is reported instead.
  if (std::any_of(afW, afW + 4, [fEpsilon](float fW) { return fW <= fEpsilon; })) {
    kMin.x = kMin.y = -1.0f;
    kMax.x = kMax.y = 1.0f;
  } else {
    kMin.x = Row(0, kLeftPoint) / afW[0];
    kMax.x = Row(0, kRightPoint) / afW[1];
    kMin.y = Row(1, kBottomPoint) / afW[2];
    kMax.y = Row(1, kTopPoint) / afW[3];
    ClampExtent(kMin.x, kMax.x);
    ClampExtent(kMin.y, kMax.y);
  }

  // Depth is limited to 0..1 in the same way as the sides are to -1..1, so a bound in front of the
  // near plane ends as 0..0.
  if (kMin.z < 0.0f) {
    kMin.z = 0.0f;
    if (kMax.z < 0.0f) kMax.z = 0.0f;
    if (kMax.z > 1.0f) kMax.z = 1.0f;
  } else {
    if (kMax.z > 1.0f) kMax.z = 1.0f;
    if (kMin.z > 1.0f) kMin.z = 1.0f;
  }
}

void NiCamera::GetProjectedSize(const NiBound& kBound, float afSize[2], float fEpsilon) const {
  float fZ = GetWorldDirection().Dot(kBound.m_kCenter - m_kWorld.m_Translate);
  // Near the camera's own plane the divide below would blow up. The test precedes the projection
  // type, so it applies to orthographic cameras too.
  if (-fEpsilon < fZ && fZ < fEpsilon) {
    afSize[0] = afSize[1] = LARGEST_FLOAT;
    return;
  }
  const NiViewFrustum& f = m_kViewFrustum;
  // The size is a fraction of the frustum's width and height. Radius 1 at distance 10 with a
  // frustum width of 0.5 gives 2 * 0.1 / 0.5 = 0.4. The absolute value gives a bound behind the
  // camera a positive size as well.
  float fRadius = f.m_bOrtho ? kBound.m_fRadius : kBound.m_fRadius / NiAbs(fZ);
  afSize[0] = 2.0f * fRadius / (f.m_fRight - f.m_fLeft);
  afSize[1] = 2.0f * fRadius / (f.m_fTop - f.m_fBottom);
}

void NiCamera::ViewPointToRay(float fX, float fY, NiPoint3& kOrigin, NiPoint3& kDir) const {
  const NiPoint3 kOffset = GetWorldRightVector() * fX + GetWorldUpVector() * fY;
  // fX and fY are in frustum units. Orthographic rays are parallel and start at the shifted point;
  // perspective rays all start at the camera and pass through the point one unit ahead.
  if (m_kViewFrustum.m_bOrtho) {
    kOrigin = m_kWorld.m_Translate + kOffset;
    kDir = GetWorldDirection();
  } else {
    kOrigin = m_kWorld.m_Translate;
    kDir = GetWorldDirection() + kOffset;
  }
  kDir.Unitize();
}

bool NiCamera::WindowPointToRay(uint32_t uiX, uint32_t uiY, NiPoint3& kOrigin, NiPoint3& kDir,
                                NiRenderTargetGroup* pkGroup) const {
  NiRenderer* pkRenderer = NiRenderer::GetRenderer();
  float fU, fV;
  // On a false answer the origin and direction are left unset, here as well as for a point outside
  // the viewport.
  if (!pkRenderer || !pkRenderer->PixelsToTextureCoordinates(uiX, uiY, fU, fV, pkGroup)) return false;
  const NiViewport& p = m_kPort;
  if (fU < p.m_fLeft || fU > p.m_fRight || fV < p.m_fBottom || fV > p.m_fTop) return false;
  const NiViewFrustum& f = m_kViewFrustum;
  // The position within the viewport becomes the same fraction of the frustum: with a port of 0..1
  // and sides of -0.5 and 0.5, 0.75 becomes 0.25.
  float fX = (fU - p.m_fLeft) / (p.m_fRight - p.m_fLeft) * (f.m_fRight - f.m_fLeft) + f.m_fLeft;
  float fY = (fV - p.m_fBottom) / (p.m_fTop - p.m_fBottom) * (f.m_fTop - f.m_fBottom) + f.m_fBottom;
  ViewPointToRay(fX, fY, kOrigin, kDir);
  return true;
}

void NiCamera::ComputeWorldTransform() {
  // The base call must come first, because the matrix is built from the world transform it
  // produces.
  NiAVObject::ComputeWorldTransform();
  UpdateWorldToClipMatrix();
}

// Only the centre follows the camera; the radius is not touched.
void NiCamera::ComputeWorldBound() { m_kWorldBound.m_kCenter = m_kWorld.m_Translate; }

NiObject* NiCamera::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiCamera;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiCamera::CopyMembers(NiCamera* pkDest, NiCloneContext& kContext) {
  NiAVObject::CopyMembers(pkDest, kContext);
  // The finished matrix is copied along with the settings it came from, not rebuilt.
  std::memcpy(pkDest->m_aafWorldToCam, m_aafWorldToCam, sizeof(m_aafWorldToCam));
  pkDest->m_kWorld.m_Translate = m_kWorld.m_Translate;
  pkDest->m_kViewFrustum = m_kViewFrustum;
  pkDest->m_kPort = m_kPort;
  pkDest->m_fLODAdjust = m_fLODAdjust;
  pkDest->m_fMinNearPlaneDist = m_fMinNearPlaneDist;
  pkDest->m_fMaxFarNearRatio = m_fMaxFarNearRatio;
}

void NiCamera::LoadFromStream(NiNIFStream& kStream) {
  NiAVObject::LoadFromStream(kStream);
  uint32_t uiVersion = kStream.GetFileVersion();
  // The value has no use here but must be read to keep the stream in place.
  if (uiVersion >= VERSION_LEGACY_FLAGS) {
    uint16_t usIgnored;
    kStream.ReadValue(usIgnored);
  }
  NiViewFrustum& f = m_kViewFrustum;
  float afFrustum[6];
  // Stored as left, right, top, bottom, near, far. The values go straight into the frustum,
  // without the near plane limits of SetViewFrustum.
  kStream.ReadValues(afFrustum, 6);
  f.m_fLeft = afFrustum[0];
  f.m_fRight = afFrustum[1];
  f.m_fTop = afFrustum[2];
  f.m_fBottom = afFrustum[3];
  f.m_fNear = afFrustum[4];
  f.m_fFar = afFrustum[5];
  // Older files have no such field and load as perspective cameras.
  f.m_bOrtho = false;
  if (uiVersion >= VERSION_ORTHOGRAPHIC) kStream.ReadBool(f.m_bOrtho);
  kStream.ReadValue(m_kPort.m_fLeft);
  kStream.ReadValue(m_kPort.m_fRight);
  kStream.ReadValue(m_kPort.m_fTop);
  kStream.ReadValue(m_kPort.m_fBottom);
  kStream.ReadValue(m_fLODAdjust);
  // Links of old scene data: read, resolved and dropped.
  kStream.ReadLinkID();
  kStream.ReadMultipleLinkIDs();
  if (uiVersion > VERSION_SECOND_LIST) kStream.ReadMultipleLinkIDs();
  if (uiVersion >= VERSION_THIRD_LIST_FIRST && uiVersion <= VERSION_THIRD_LIST_LAST) {
    uint32_t uiCount = 0;
    kStream.ReadValue(uiCount);
    // The entries are plain numbers, not links, so LinkFromStream has no counterpart for them.
    if (kStream.CheckArraySize(uiCount, 4)) {
      for (uint32_t i = 0; i < uiCount; ++i) {
        uint32_t uiIgnored;
        kStream.ReadValue(uiIgnored);
      }
    }
  }
}

void NiCamera::LinkFromStream(NiNIFStream& kStream) {
  NiAVObject::LinkFromStream(kStream);
  // Repeats the order in which LoadFromStream read the links: a single one, one list, and a second
  // list under the same version test.
  kStream.ResolveLinkID();
  DropLinkList(kStream);
  if (kStream.GetFileVersion() > VERSION_SECOND_LIST) DropLinkList(kStream);
}

void NiCamera::SaveToStream(NiNIFStream& kStream) {
  NiAVObject::SaveToStream(kStream);
  // Written in the newer layout without version tests: a zero for the ignored value here, then a
  // null link and two empty lists at the end. A change in the order of fields has to be made in
  // LoadFromStream as well.
  kStream.WriteValue(static_cast<uint16_t>(0));
  const NiViewFrustum& f = m_kViewFrustum;
  const float afFrustum[6] = {f.m_fLeft, f.m_fRight, f.m_fTop, f.m_fBottom, f.m_fNear, f.m_fFar};
  kStream.WriteValues(afFrustum, 6);
  kStream.WriteBool(f.m_bOrtho);
  const float afPort[4] = {m_kPort.m_fLeft, m_kPort.m_fRight, m_kPort.m_fTop, m_kPort.m_fBottom};
  kStream.WriteValues(afPort, 4);
  kStream.WriteValue(m_fLODAdjust);
  kStream.SaveLinkID(nullptr);
  kStream.WriteValue(static_cast<uint32_t>(0));
  kStream.WriteValue(static_cast<uint32_t>(0));
}

bool NiCamera::IsEqual(const NiObject* pkOther) const {
  // The cast below relies on the base comparison to turn away null and objects of other types.
  if (!NiAVObject::IsEqual(pkOther)) return false;
  const auto* pkCamera = static_cast<const NiCamera*>(pkOther);
  const NiViewFrustum& a = m_kViewFrustum;
  const NiViewFrustum& b = pkCamera->m_kViewFrustum;
  return a.m_fLeft == b.m_fLeft && a.m_fRight == b.m_fRight && a.m_fTop == b.m_fTop && a.m_fBottom == b.m_fBottom &&
         a.m_fNear == b.m_fNear && a.m_fFar == b.m_fFar && m_kPort == pkCamera->m_kPort &&
         m_fLODAdjust == pkCamera->m_fLODAdjust;
}

void NiCamera::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiAVObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(m_kViewFrustum.GetDebugString("m_kViewFrustum"));
  kLines.Add(NiMakeDebugText(71, "%s = (L=%g,R=%g,T=%g,B=%g)", "m_kPort", static_cast<double>(m_kPort.m_fLeft),
                             static_cast<double>(m_kPort.m_fRight), static_cast<double>(m_kPort.m_fTop),
                             static_cast<double>(m_kPort.m_fBottom)));
  // The axes are printed as world vectors taken from the current world transform, so they show the
  // state of the last update.
  kLines.Add(GetWorldDirection().GetDebugString("m_kWorldDir"));
  kLines.Add(GetWorldUpVector().GetDebugString("m_kWorldUp"));
  kLines.Add(GetWorldRightVector().GetDebugString("m_kWorldRight"));
  kLines.Add(NiMakeDebugString("m_fMinNearPlaneDist", m_fMinNearPlaneDist));
  kLines.Add(NiMakeDebugString("m_fMaxFarNearRatio", m_fMaxFarNearRatio));
}
