/*
 * Reads the NiObject part, then the keys, telling the loader by file version whether to expect a
 * stored key type.
 */
#include "engine/animation/NiBoolData.h"

#include "engine/scene/NiNIFStream.h"

NiImplementTypeRecord(NiBoolData, NiKeyArrayData);

namespace {

constexpr uint32_t VERSION_WITH_KEY_TYPE = 0x0A010068;  // 10.1.0.104

}  // namespace

void NiBoolData::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  m_kKeys.Load(kStream, kStream.GetFileVersion() >= VERSION_WITH_KEY_TYPE, NiAnimationKey::HOLDKEY);
}
