#include "engine/scene/NiCollisionObject.h"

#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiCollisionObject, NiObject);

void NiCollisionObject::SetSceneObject(NiAVObject* pkSceneObject) {
  if (pkSceneObject) {
    pkSceneObject->SetCollisionObject(this);
  } else {
    m_pkSceneObject = nullptr;
  }
}

void NiCollisionObject::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  kStream.ReadLinkID();
}

void NiCollisionObject::LinkFromStream(NiNIFStream& kStream) {
  NiObject::LinkFromStream(kStream);
  m_pkSceneObject = kStream.ResolveLinkIDAs<NiAVObject>();
}

// Every object of the file has linked by now; one that is not the owner
// would leave this pointing at an object nothing may hold.
void NiCollisionObject::PostLink(NiNIFStream& kStream) {
  NiObject::PostLink(kStream);
  if (m_pkSceneObject && m_pkSceneObject->GetCollisionObject() != this) {
    m_pkSceneObject = nullptr;
    kStream.SetDamaged("Collision object linked to an object that does not own it.");
  }
}

bool NiCollisionObject::RegisterForSave(NiNIFStream& kStream) {
  if (!NiObject::RegisterForSave(kStream)) return false;
  if (m_pkSceneObject) m_pkSceneObject->RegisterForSave(kStream);
  return true;
}

void NiCollisionObject::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  kStream.SaveLinkID(m_pkSceneObject);
}

bool NiCollisionObject::IsEqual(const NiObject* pkOther) const {
  return NiObject::IsEqual(pkOther) &&
         (m_pkSceneObject == nullptr) == (static_cast<const NiCollisionObject*>(pkOther)->m_pkSceneObject == nullptr);
}

void NiCollisionObject::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_pkSceneObject", static_cast<const void*>(m_pkSceneObject)));
}
