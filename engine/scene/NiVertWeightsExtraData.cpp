/*
 * Reads past the weights of old files so that the stream stands at the next block, and keeps none
 * of them.
 */
#include "engine/scene/NiVertWeightsExtraData.h"

#include <algorithm>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiVertWeightsExtraData, NiExtraData);

NiObject* NiVertWeightsExtraData::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiVertWeightsExtraData;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

// From 5.0.0.16 on the block is empty, without even the base fields.
void NiVertWeightsExtraData::LoadFromStream(NiNIFStream& kStream) {
  if (kStream.GetFileVersion() >= 0x05000010) return;
  NiExtraData::LoadFromStream(kStream);
  uint32_t uiCount = 0;
  // The count comes from the file, so it is checked against 4-byte elements before the loop trusts
  // it.
  if (!kStream.ReadValue(uiCount) || !kStream.CheckArraySize(uiCount, 4)) return;
  float afWeights[256];
  while (uiCount > 0) {
    // A fixed buffer serves a count of any size: 600 weights are read as 256, 256 and 88.
    uint32_t uiChunk = std::min<uint32_t>(uiCount, 256);
    if (!kStream.ReadValues(afWeights, uiChunk)) return;
    uiCount -= uiChunk;
  }
}

// Not even the base fields are written, which matches the empty block the loader expects of newer
// files.
void NiVertWeightsExtraData::SaveToStream(NiNIFStream&) {}

void NiVertWeightsExtraData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiExtraData::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
