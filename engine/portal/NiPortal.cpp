#include "engine/portal/NiPortal.h"

#include <algorithm>

#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiStreamMath.h"

NiImplementTypeRecord(NiPortal, NiAVObject);

namespace {

constexpr uint32_t VERSION_PORTAL_FLAGS = 0x0A000102;  // 10.0.1.2
constexpr uint32_t OLD_FLAGS_SHIFT = 6;

}  // namespace

NiPortal::NiPortal(uint16_t usVertices, const NiPoint3* pkVertices, NiAVObject* pkAdjoiner, bool bActive)
    : m_pkAdjoiner(pkAdjoiner) {
  AllocateVertices(pkVertices ? usVertices : 0);
  std::copy(pkVertices, pkVertices + m_usVertices, m_pkModelVertex);
  m_kModelBound.ComputeFromData(m_usVertices, m_pkModelVertex);
  SetActive(bActive);
}

NiPortal::~NiPortal() { AllocateVertices(0); }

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
    if (GetLocalTransform().m_fScale == 0.0f) return;
    ChangeIntoLocalFrame(kRotate, kTranslate, kLocalRotate, kLocalTranslate);
  }
  for (uint16_t i = 0; i < m_usVertices; ++i) m_pkModelVertex[i] = kLocalRotate * m_pkModelVertex[i] + kLocalTranslate;
  m_kModelBound.ComputeFromData(m_usVertices, m_pkModelVertex);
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
    m_usPortalFlags = static_cast<uint16_t>((kStream.GetLegacyFlags() >> OLD_FLAGS_SHIFT) & 0xFF);
  }
  uint16_t usReserved = 0, usVertices = 0;
  kStream.ReadValue(usReserved);
  kStream.ReadValue(usVertices);
  if (!kStream.CheckArraySize(usVertices, sizeof(NiPoint3))) usVertices = 0;
  AllocateVertices(usVertices);
  for (uint16_t i = 0; i < usVertices; ++i) NiLoadPoint(kStream, m_pkModelVertex[i]);
  m_kModelBound.ComputeFromData(m_usVertices, m_pkModelVertex);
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
  if (pkPortal->m_usVertices != m_usVertices || pkPortal->GetActive() != GetActive()) return false;
  return std::equal(m_pkModelVertex, m_pkModelVertex + m_usVertices, pkPortal->m_pkModelVertex);
}
