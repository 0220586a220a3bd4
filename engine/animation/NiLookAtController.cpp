/*
 * Turns its target towards or away from another object by writing the target's local rotation at
 * each active update. The rotation itself comes from NiLookAtInterpolator::ComputeRotation, so
 * both forms of the look-at share one calculation. The look-at object is held by a plain pointer,
 * which is resolved after loading and redirected after cloning.
 */
#include "engine/animation/NiLookAtController.h"

#include "engine/animation/NiLookAtInterpolator.h"
#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiLookAtController, NiTimeController);

namespace {

constexpr uint32_t VERSION_OWN_LOOK_AT_FLAGS = 0x0A000102;  // 10.0.1.2

}  // namespace

// Update ignores its time argument, so the scaled time is not needed.
NiLookAtController::NiLookAtController() { SetComputeScaledTime(false); }

NiLookAtController::~NiLookAtController() = default;

void NiLookAtController::Update(float) {
  auto* pkObject = NiDynamicCast<NiAVObject>(m_pkTarget);
  if (!GetActive() || !m_pkLookAt || !pkObject) return;
  NiMatrix3 kRotate;
  // The result is not tested: when both objects are at nearly the same place, kRotate is the
  // identity and is set as the target's rotation.
  NiLookAtInterpolator::ComputeRotation(pkObject, pkObject->GetTranslate(), m_pkLookAt, m_usLookAtFlags, kRotate);
  pkObject->SetRotate(kRotate);
}

bool NiLookAtController::TargetIsRequiredType() const { return NiIsKindOf(&NiAVObject::ms_kTypeRecord, m_pkTarget); }

NiObject* NiLookAtController::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiLookAtController;
  CopyMembers(pkClone, kContext);
  pkClone->m_usLookAtFlags = m_usLookAtFlags;
  // The clone points at the original's look-at object for now, and ProcessClone redirects it once
  // clones can be looked up.
  pkClone->m_pkLookAt = m_pkLookAt;
  return pkClone;
}

void NiLookAtController::ProcessClone(NiCloneContext& kContext) {
  NiTimeController::ProcessClone(kContext);
  auto* pkCopy = static_cast<NiLookAtController*>(kContext.GetClone(this));
  // If the look-at object was not cloned along, the copy goes on looking at the original one.
  if (NiObject* pkLookAtCopy = pkCopy && m_pkLookAt ? kContext.GetClone(m_pkLookAt) : nullptr) {
    pkCopy->m_pkLookAt = static_cast<NiAVObject*>(pkLookAtCopy);
  }
}

void NiLookAtController::LoadFromStream(NiNIFStream& kStream) {
  NiTimeController::LoadFromStream(kStream);
  if (kStream.GetFileVersion() >= VERSION_OWN_LOOK_AT_FLAGS) {
    kStream.ReadValue(m_usLookAtFlags);
  } else {
    // Takes bits 5 to 12 of the old flag word and moves them down to bit 0, so a word of 0x0060
    // gives look-at flags of 3.
    m_usLookAtFlags = static_cast<uint16_t>((kStream.GetLegacyFlags() >> 5) & 0xFF);
  }
  kStream.ReadLinkID();
}

void NiLookAtController::LinkFromStream(NiNIFStream& kStream) {
  NiTimeController::LinkFromStream(kStream);
  // Takes the link read last in LoadFromStream, so the base class must resolve its own links
  // first.
  m_pkLookAt = kStream.ResolveLinkIDAs<NiAVObject>();
}

bool NiLookAtController::RegisterForSave(NiNIFStream& kStream) {
  if (!NiTimeController::RegisterForSave(kStream)) return false;
  if (m_pkLookAt) m_pkLookAt->RegisterForSave(kStream);
  return true;
}

void NiLookAtController::SaveToStream(NiNIFStream& kStream) {
  NiTimeController::SaveToStream(kStream);
  kStream.WriteValue(m_usLookAtFlags);
  kStream.SaveLinkID(m_pkLookAt);
}

bool NiLookAtController::IsEqual(const NiObject* pkOther) const {
  return NiTimeController::IsEqual(pkOther) &&
         NiSameObjects(m_pkLookAt, static_cast<const NiLookAtController*>(pkOther)->m_pkLookAt);
}

void NiLookAtController::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiTimeController::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
