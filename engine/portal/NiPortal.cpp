/*
 * Narrows a view frustum to the screen rectangle of a polygon and culls the adjoining object
 * through it. The polygon is stored in model space, and ComputeWorldTransform copies it to world
 * space, where Narrow reads it, so vertices that were loaded or changed need an update before
 * culling. ClipFrustum applies the result to a culling process, and ComputeFrustum hands it to a
 * caller.
 */
#include "engine/portal/NiPortal.h"

#include <algorithm>

#include "engine/scene/NiCamera.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiStreamMath.h"

NiImplementTypeRecord(NiPortal, NiAVObject);

namespace {

constexpr uint32_t VERSION_PORTAL_FLAGS = 0x0A000102;  // 10.0.1.2
constexpr uint32_t OLD_FLAGS_SHIFT = 6;
// Vertices nearer the camera than this count as behind it.
constexpr float NEAR_DEPTH = 1e-7f;
constexpr float LARGEST = 3.4028235e38f;

// The screen rectangle of an outline.
struct Rectangle {
  // The limits start inverted, so the first point sets all four. An outline with no point in front
  // of the camera leaves them so, and it then counts as a miss.
  float fSideMin = LARGEST, fSideMax = -LARGEST, fUpMin = LARGEST, fUpMax = -LARGEST;
  void Widen(float fSide, float fUp) {
    fSideMin = std::min(fSideMin, fSide);
    fSideMax = std::max(fSideMax, fSide);
    fUpMin = std::min(fUpMin, fUp);
    fUpMax = std::max(fUpMax, fUp);
  }
  // Where the edge from q to p crosses the near depth, seen at that depth.
  void WidenByCrossing(const NiPoint3& kQ, const NiPoint3& kP) {
    // The two points lie on different sides of the near depth, so the divisor is not zero. The
    // factor below is one over that depth: a side offset of 1 becomes 10,000,000, far past an
    // ordinary frustum's edge.
    float fU = (NEAR_DEPTH - kQ.x) / (kP.x - kQ.x);
    Widen((kQ.z + fU * (kP.z - kQ.z)) * 10000000.0f, (kQ.y + fU * (kP.y - kQ.y)) * 10000000.0f);
  }
};

}  // namespace

NiPortal::NiPortal(uint16_t usVertices, const NiPoint3* pkVertices, NiAVObject* pkAdjoiner, bool bActive)
    : m_pkAdjoiner(pkAdjoiner) {
  // Without a vertex array the count becomes 0, and the copy below does nothing.
  AllocateVertices(pkVertices ? usVertices : 0);
  std::copy(pkVertices, pkVertices + m_usVertices, m_pkModelVertex);
  m_kModelBound.ComputeFromData(m_usVertices, m_pkModelVertex);
  SetActive(bActive);
}

NiPortal::~NiPortal() { AllocateVertices(0); }

// Drops the old contents of both arrays; callers fill the model vertices, and the next world
// update fills the others.
void NiPortal::AllocateVertices(uint16_t usVertices) {
  delete[] m_pkModelVertex;
  delete[] m_pkWorldVertex;
  m_usVertices = usVertices;
  m_pkModelVertex = usVertices ? new NiPoint3[usVertices] : nullptr;
  m_pkWorldVertex = usVertices ? new NiPoint3[usVertices] : nullptr;
}

void NiPortal::SetActive(bool bActive) {
  m_usPortalFlags = static_cast<uint16_t>(bActive ? (m_usPortalFlags | ACTIVE_MASK) : (m_usPortalFlags & ~ACTIVE_MASK));
}

void NiPortal::ApplyTransformChange(const NiMatrix3& kRotate, const NiPoint3& kTranslate, bool bIntoLocalFrame) {
  NiMatrix3 kLocalRotate = kRotate;
  NiPoint3 kLocalTranslate = kTranslate;
  if (bIntoLocalFrame) {
    // A zero scale cannot be inverted into the local frame, so the portal is left as it is.
    if (GetLocalTransform().m_fScale == 0.0f) return;
    ChangeIntoLocalFrame(kRotate, kTranslate, kLocalRotate, kLocalTranslate);
  }
  for (uint16_t i = 0; i < m_usVertices; ++i) m_pkModelVertex[i] = kLocalRotate * m_pkModelVertex[i] + kLocalTranslate;
  m_kModelBound.ComputeFromData(m_usVertices, m_pkModelVertex);
}

NiPortal::Narrowing NiPortal::Narrow(const NiTransform& kCamera, const NiViewFrustum& kFrom, NiViewFrustum& kTo) const {
  // Fewer than three vertices span no plane, so such a portal shows nothing.
  if (m_usVertices < 3) return FACING_AWAY;
  NiPoint3 kNormal = NiPoint3::UnitCross(m_pkWorldVertex[1] - m_pkWorldVertex[0], m_pkWorldVertex[2] - m_pkWorldVertex[0]);
  // A negative distance puts the camera behind the portal. A camera exactly in its plane passes.
  if ((kCamera.m_Translate - m_pkWorldVertex[0]).Dot(kNormal) < 0.0f) return FACING_AWAY;

  // The transpose undoes the rotation. In camera space x is then depth, y is up and z is sideways.
  NiMatrix3 kToCamera = kCamera.m_Rotate.Transpose() * (1.0f / kCamera.m_fScale);
  Rectangle kRect;
  NiPoint3 kFirst, kPrevious;
  for (uint16_t i = 0; i < m_usVertices; ++i) {
    NiPoint3 kP = kToCamera * (m_pkWorldVertex[i] - kCamera.m_Translate);
    if (kFrom.GetOrthographic()) {
      // A parallel view has no division by depth, so vertices behind the camera count too.
      kRect.Widen(kP.z, kP.y);
      continue;
    }
    if (kP.x > NEAR_DEPTH) kRect.Widen(kP.z / kP.x, kP.y / kP.x);
    // An edge that passes the near depth adds its crossing point, as the end behind the camera has
    // no usable projection.
    if (i > 0 && (kP.x > NEAR_DEPTH) != (kPrevious.x > NEAR_DEPTH)) kRect.WidenByCrossing(kPrevious, kP);
    if (i == 0) kFirst = kP;
    kPrevious = kP;
  }
  // The loop covers edges between neighbouring vertices; this is the closing edge from the last to
  // the first.
  if (!kFrom.GetOrthographic() && (kFirst.x > NEAR_DEPTH) != (kPrevious.x > NEAR_DEPTH)) {
    kRect.WidenByCrossing(kPrevious, kFirst);
  }

  kTo = kFrom;
  // Touching edges count as a miss, so a narrowed frustum has width and height.
  if (kFrom.m_fLeft >= kRect.fSideMax || kRect.fSideMin >= kFrom.m_fRight || kFrom.m_fBottom >= kRect.fUpMax ||
      kRect.fUpMin >= kFrom.m_fTop) {
    return MISSES;
  }
  // Keeps the overlap: a frustum from -0.5 to 0.5 and an outline from 0.2 to 0.9 give 0.2 to 0.5.
  kTo.m_fLeft = std::max(kFrom.m_fLeft, kRect.fSideMin);
  kTo.m_fRight = std::min(kFrom.m_fRight, kRect.fSideMax);
  kTo.m_fBottom = std::max(kFrom.m_fBottom, kRect.fUpMin);
  kTo.m_fTop = std::min(kFrom.m_fTop, kRect.fUpMax);
  return NARROWED;
}

bool NiPortal::ClipFrustum(NiCullingProcess& kProcess) const {
  const NiCamera* pkCamera = kProcess.GetCamera();
  NiViewFrustum kNarrowed;
  if (!pkCamera || Narrow(pkCamera->GetWorldTransform(), kProcess.GetFrustum(), kNarrowed) != NARROWED) return false;
  kProcess.SetFrustum(kNarrowed);
  return true;
}

bool NiPortal::ComputeFrustum(const NiCamera& kCamera, NiViewFrustum& kFrustum) const {
  NiViewFrustum kNarrowed;
  Narrowing eResult = Narrow(kCamera.GetWorldTransform(), kCamera.GetViewFrustum(), kNarrowed);
  // On a miss the caller gets the camera's whole frustum along with false; when the portal faces
  // away, its frustum stays untouched.
  if (eResult != FACING_AWAY) kFrustum = kNarrowed;
  return eResult == NARROWED;
}

void NiPortal::CollectVisible(NiCullingProcess& kProcess) {
  // The step flag stops endless recursion when the adjoiner leads back to this portal.
  if ((m_usPortalFlags & IN_STEP_MASK) || !(m_usPortalFlags & ACTIVE_MASK)) return;
  m_usPortalFlags |= IN_STEP_MASK;
  NiViewFrustum kSaved = kProcess.GetFrustum();
  if (m_pkAdjoiner && ClipFrustum(kProcess)) {
    m_pkAdjoiner->Cull(kProcess);
    // ClipFrustum changes the process only when it succeeds, so only then is there something to
    // restore.
    kProcess.SetFrustum(kSaved);
  }
  m_usPortalFlags &= static_cast<uint16_t>(~IN_STEP_MASK);
}

void NiPortal::ComputeWorldTransform() {
  NiAVObject::ComputeWorldTransform();
  const NiTransform& kWorld = GetWorldTransform();
  for (uint16_t i = 0; i < m_usVertices; ++i) m_pkWorldVertex[i] = kWorld * m_pkModelVertex[i];
}

void NiPortal::ComputeWorldBound() { m_kWorldBound.Update(m_kModelBound, GetWorldTransform()); }

void NiPortal::LoadFromStream(NiNIFStream& kStream) {
  NiAVObject::LoadFromStream(kStream);
  if (kStream.GetFileVersion() >= VERSION_PORTAL_FLAGS) {
    kStream.ReadValue(m_usPortalFlags);
  } else {
    // Old files keep these flags in bits 6 to 13 of the object's flags: 0x40 becomes 1.
    m_usPortalFlags = static_cast<uint16_t>((kStream.GetLegacyFlags() >> OLD_FLAGS_SHIFT) & 0xFF);
  }
  uint16_t usReserved = 0, usVertices = 0;
  kStream.ReadValue(usReserved);
  kStream.ReadValue(usVertices);
  // A count the stream refuses is treated as no vertices, before anything is allocated for it.
  if (!kStream.CheckArraySize(usVertices, sizeof(NiPoint3))) usVertices = 0;
  AllocateVertices(usVertices);
  for (uint16_t i = 0; i < usVertices; ++i) NiLoadPoint(kStream, m_pkModelVertex[i]);
  m_kModelBound.ComputeFromData(m_usVertices, m_pkModelVertex);
  // Queues the adjoiner's link, which LinkFromStream resolves after those of the base class, in
  // the same order.
  kStream.ReadLinkID();
}

void NiPortal::LinkFromStream(NiNIFStream& kStream) {
  NiAVObject::LinkFromStream(kStream);
  m_pkAdjoiner = kStream.ResolveLinkIDAs<NiAVObject>();
}

void NiPortal::SaveToStream(NiNIFStream& kStream) {
  NiAVObject::SaveToStream(kStream);
  kStream.WriteValue(m_usPortalFlags);
  kStream.WriteValue(static_cast<uint16_t>(0));
  kStream.WriteValue(m_usVertices);
  for (uint16_t i = 0; i < m_usVertices; ++i) NiSavePoint(kStream, m_pkModelVertex[i]);
  kStream.SaveLinkID(m_pkAdjoiner);
}

bool NiPortal::IsEqual(const NiObject* pkOther) const {
  if (!NiAVObject::IsEqual(pkOther)) return false;
  auto* pkPortal = static_cast<const NiPortal*>(pkOther);
  // Equal counts must be settled first, because the comparison below reads that many vertices from
  // both arrays.
  if (pkPortal->m_usVertices != m_usVertices || pkPortal->GetActive() != GetActive()) return false;
  return std::equal(m_pkModelVertex, m_pkModelVertex + m_usVertices, pkPortal->m_pkModelVertex);
}
