/*
 * Carries the SDK's global parameters and creation words between a scene file, a live PhysX SDK
 * and memory. Loading accepts two file layouts, while saving writes just the newer one. FromSDK
 * and ToSDK copy the parameter array alone; the creation words pass through the stream and the
 * accessors.
 */
#include "engine/physics/NiPhysXSDKDesc.h"

#include "engine/physics/NiPhysXManager.h"
#include "engine/scene/NiNIFStream.h"
#include "platform/physics/NxPhysicsSDK.h"

NiImplementTypeRecord(NiPhysXSDKDesc, NiObject);

namespace {

// 20.2.0.7: the last form without parameters 64-66 and the creation words.
constexpr uint32_t VERSION_20_2_0_7 = NiNIFStream::PackVersion(20, 2, 0, 7);

}  // namespace

void NiPhysXSDKDesc::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  bool later = kStream.GetFileVersion() > VERSION_20_2_0_7;
  // Slots 60, 61, 63, 67, 76 and 77 have no place in the stream and keep their values. These reads
  // must match the writes in SaveToStream slot for slot.
  kStream.ReadValues(m_parameters, 60);
  kStream.ReadValue(m_parameters[62]);
  if (later) kStream.ReadValues(m_parameters + 64, 3);
  kStream.ReadValues(m_parameters + 68, 8);
  // An older file ends here, and m_creation stays as it was.
  if (!later) return;
  kStream.ReadValue(m_creation.hwPageSize);
  kStream.ReadValue(m_creation.hwPageMax);
  kStream.ReadValue(m_creation.hwConvexMax);
  kStream.ReadValue(m_creation.flags);
}

void NiPhysXSDKDesc::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  kStream.WriteValues(m_parameters, 60);
  kStream.WriteValue(m_parameters[62]);
  kStream.WriteValues(m_parameters + 64, 3);
  kStream.WriteValues(m_parameters + 68, 8);
  const uint32_t creation[4] = {m_creation.hwPageSize, m_creation.hwPageMax, m_creation.hwConvexMax, m_creation.flags};
  kStream.WriteValues(creation, 4);
}

bool NiPhysXSDKDesc::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  const auto* o = static_cast<const NiPhysXSDKDesc*>(pkOther);
  for (uint32_t i = 0; i < NX_PARAMS_NUM_VALUES; ++i)
    if (m_parameters[i] != o->m_parameters[i]) return false;
  return m_creation.hwPageSize == o->m_creation.hwPageSize && m_creation.hwPageMax == o->m_creation.hwPageMax &&
         m_creation.hwConvexMax == o->m_creation.hwConvexMax && m_creation.flags == o->m_creation.flags;
}

void NiPhysXSDKDesc::FromSDK() {
  NiPhysXManager* manager = NiPhysXManager::GetPhysXManager();
  NiPhysXManager::SDKLock lock(*manager);
  NxPhysicsSDK* sdk = manager->GetPhysXSDK();
  // The sdk test in the loop condition turns a missing SDK into a no-op that leaves the stored
  // values unchanged.
  for (uint32_t i = 0; sdk && i < NX_PARAMS_NUM_VALUES; ++i) m_parameters[i] = sdk->getParameter(i);
}

void NiPhysXSDKDesc::ToSDK() const {
  NiPhysXManager* manager = NiPhysXManager::GetPhysXManager();
  NiPhysXManager::SDKLock lock(*manager);
  NxPhysicsSDK* sdk = manager->GetPhysXSDK();
  for (uint32_t i = 0; sdk && i < NX_PARAMS_NUM_VALUES; ++i) sdk->setParameter(i, m_parameters[i]);
}
