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

// Every object of the file has linked by now. The scene object is a plain
// pointer that its owner clears when it lets go: an object that does not
// own this one would never clear it, so such a link is dropped.
void NiCollisionObject::PostLink(NiNIFStream& kStream) {
  NiObject::PostLink(kStream);
  if (m_pkSceneObject && m_pkSceneObject->GetCollisionObject() != this) m_pkSceneObject = nullptr;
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
