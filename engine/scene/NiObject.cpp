#include "engine/scene/NiObject.h"

#include <cstring>
#include <stdexcept>

#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementRootTypeRecord(NiObject);

uint32_t NiObject::ms_uiCloneCopyMode = NiCloneContext::COPY_NONE;
char NiObject::ms_cCloneNameSuffix = '$';

NiObject* NiObject::CreateClone(NiCloneContext&) { return this; }

// Reading and registering need the object stream's file and tables; the
// stream is not part of this library.
void NiObject::LoadFromStream(NiNIFStream&) { throw std::logic_error("NiObject: no object stream"); }

bool NiObject::RegisterForSave(NiNIFStream&) { throw std::logic_error("NiObject: no object stream"); }

void NiObject::LinkFromStream(NiNIFStream&) {}

void NiObject::SaveToStream(NiNIFStream&) {}

void NiObject::PostLink(NiNIFStream&) {}

bool NiObject::IsEqual(const NiObject* pkOther) const {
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

NiObject* NiObject::Clone(NiCloneContext& kContext) {
  NiObject* pkClone = CreateClone(kContext);
  ProcessClone(kContext);
  return pkClone;
}

NiObject* NiObject::GetOrCreateClone(NiCloneContext& kContext) {
  if (NiObject* pkClone = kContext.GetClone(this)) return pkClone;
  return CreateClone(kContext);
}

void NiObject::RegisterClone(NiObject* pkClone, NiCloneContext& kContext) { kContext.SetClone(this, pkClone); }
