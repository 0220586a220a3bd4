/*
 * Lets scene files stream persistent texture data into this renderer's own class.
 * RegisterStreamingFunctions swaps the loader kept under the base class's name, while comparison
 * and debug output build on the base methods.
 */
#include "engine/render/NiDX9PersistentSrcTextureRendererData.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiDX9PersistentSrcTextureRendererData, NiPersistentSrcTextureRendererData);

void NiDX9PersistentSrcTextureRendererData::RegisterStreamingFunctions() {
  const char* pcName = NiPersistentSrcTextureRendererData::ms_kTypeRecord.GetName();
  // The loader registered before is taken out first, so CreateObject takes its place.
  NiNIFStream::UnregisterLoader(pcName);
  NiNIFStream::RegisterLoader(pcName, &CreateObject);
}

// An object of another type is unequal before the base compares anything.
bool NiDX9PersistentSrcTextureRendererData::IsEqual(const NiObject* pkOther) const {
  return NiDynamicCast<const NiDX9PersistentSrcTextureRendererData>(pkOther) &&
         NiPersistentSrcTextureRendererData::IsEqual(pkOther);
}

void NiDX9PersistentSrcTextureRendererData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPersistentSrcTextureRendererData::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
