/*
 * Supplies the default behaviour that derived classes extend, above all two ways to copy an
 * object. Clone makes the copy through CreateClone and then runs ProcessClone, both sharing one
 * context that maps originals to their copies; CloneByStreaming saves the object to a memory
 * buffer and loads it back instead. Loading, equality and debug output also start here: overrides
 * such as those of NiObjectNET call these versions first and then add their own share.
 */
#include "engine/scene/NiObject.h"

#include <cstring>

#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiMemory.h"

NiImplementRootTypeRecord(NiObject);

uint32_t NiObject::ms_uiCloneCopyMode = NiCloneContext::COPY_NONE;
char NiObject::ms_cCloneNameSuffix = '$';

NiObject* NiObject::CreateClone(NiCloneContext&) { return this; }

// Files of 5.0.0.6 to 10.1.0.113 name every object's group here.
void NiObject::LoadFromStream(NiNIFStream& kStream) {
  uint32_t uiVersion = kStream.GetFileVersion();
  if (uiVersion < 0x05000006 || uiVersion > 0x0A010071) return;
  uint32_t uiGroup = 0;
  kStream.ReadValue(uiGroup);
  SetGroup(kStream.GetGroupAt(uiGroup));
}

bool NiObject::RegisterForSave(NiNIFStream& kStream) { return kStream.RegisterSaveObject(this); }

void NiObject::LinkFromStream(NiNIFStream&) {}

void NiObject::SaveToStream(NiNIFStream&) {}

void NiObject::PostLink(NiNIFStream&) {}

bool NiObject::IsEqual(const NiObject* pkOther) const {
  // Demands the same class name on both sides, so a derived IsEqual may cast pkOther to its own
  // class once this has returned true.
  return pkOther && std::strcmp(GetTypeRecord()->GetName(), pkOther->GetTypeRecord()->GetName()) == 0;
}

void NiObject::AddDebugStrings(NiDebugStringArray& kLines) const {
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("this", static_cast<const void*>(this)));
  kLines.Add(NiMakeDebugString("m_uiRefCount", static_cast<unsigned int>(GetRefCount())));
}

void NiObject::ProcessClone(NiCloneContext& kContext) { kContext.MarkProcessed(this); }

NiObject* NiObject::Clone() {
  NiCloneContext kContext;
  return Clone(kContext);
}

NiPointer<NiObject> NiObject::CloneByStreaming() {
  NiNIFStream kStream;
  kStream.InsertObject(this);
  char* pcBuffer = nullptr;
  uint32_t uiSize = 0;
  bool bSaved = kStream.Save(pcBuffer, uiSize);
  bool bLoaded = bSaved && kStream.Load(pcBuffer, uiSize);
  NiMemFree(pcBuffer);
  // The result is built before kStream is destroyed, so it already holds the loaded object when
  // the stream goes away.
  return bLoaded && kStream.GetObjectCount() ? kStream.GetObjectAt(0) : nullptr;
}

NiObject* NiObject::Clone(NiCloneContext& kContext) {
  NiObject* pkClone = CreateClone(kContext);
  // Runs on the original, not on pkClone: overrides find the copies through the context.
  ProcessClone(kContext);
  return pkClone;
}

NiObject* NiObject::GetOrCreateClone(NiCloneContext& kContext) {
  if (NiObject* pkClone = kContext.GetClone(this)) return pkClone;
  return CreateClone(kContext);
}

void NiObject::RegisterClone(NiObject* pkClone, NiCloneContext& kContext) { kContext.SetClone(this, pkClone); }
