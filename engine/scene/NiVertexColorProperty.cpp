/*
 * Streams, copies, compares and prints a property whose whole state is one 16-bit flag word. The
 * loader brings three file layouts to that word, and the saver writes the newest one, the word
 * alone.
 */
#include "engine/scene/NiVertexColorProperty.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiVertexColorProperty, NiProperty);

NiObject* NiVertexColorProperty::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiVertexColorProperty;
  CopyMembers(pkClone, kContext);
  // CopyMembers is inherited and does not know the flag word, so it is copied here.
  pkClone->m_usFlags = m_usFlags;
  return pkClone;
}

namespace {

constexpr uint32_t V10_0_1_2 = 0x0A000102;
constexpr uint32_t V20_1_0_1 = 0x14010001;

}  // namespace

// Files before 10.0.1.2 keep the flags in the old property flag word; files
// up to 20.1.0.1 also carry both modes as 32-bit values.
void NiVertexColorProperty::LoadFromStream(NiNIFStream& kStream) {
  NiProperty::LoadFromStream(kStream);
  if (kStream.GetFileVersion() >= V10_0_1_2) {
    kStream.ReadValue(m_usFlags);
  } else {
    // Keeps the low three bits, which lie below both mode fields. The modes follow from the 32-bit
    // values below, which files this old also carry.
    m_usFlags = kStream.GetLegacyFlags() & 0x0007;
  }
  if (kStream.GetFileVersion() <= V20_1_0_1) {
    uint32_t uiSource = 0, uiLighting = 0;
    kStream.ReadValue(uiSource);
    kStream.ReadValue(uiLighting);
    // The separate values override the modes in the flag word. Source 2 and lighting 1 become 0x20
    // and 0x08.
    NiSetFlagField(m_usFlags, SOURCE_MASK, SOURCE_SHIFT, uiSource);
    NiSetFlagField(m_usFlags, LIGHTING_MASK, LIGHTING_SHIFT, uiLighting);
  }
}

void NiVertexColorProperty::SaveToStream(NiNIFStream& kStream) {
  NiProperty::SaveToStream(kStream);
  kStream.WriteValue(m_usFlags);
}

bool NiVertexColorProperty::IsEqual(const NiObject* pkOther) const {
  if (!NiProperty::IsEqual(pkOther)) return false;
  const auto* pkVertexColor = static_cast<const NiVertexColorProperty*>(pkOther);
  // Compares the two modes only, so differences in other flag bits do not count.
  return GetSourceMode() == pkVertexColor->GetSourceMode() && GetLightingMode() == pkVertexColor->GetLightingMode();
}

void NiVertexColorProperty::AddDebugStrings(NiDebugStringArray& kLines) const {
  // Both tables are indexed by mode value, so their order must follow the enums.
  static const char* const s_apcSourceNames[] = {"SOURCE_IGNORE", "SOURCE_EMISSIVE", "SOURCE_AMB_DIFF"};
  static const char* const s_apcLightingNames[] = {"LIGHTING_E", "LIGHTING_E_A_D"};
  NiProperty::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugEnumString("Source Mode", GetSourceMode(), s_apcSourceNames));
  kLines.Add(NiMakeDebugEnumString("Lighting Mode", GetLightingMode(), s_apcLightingNames));
}
