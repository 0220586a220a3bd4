/*
 * Copies, loads, saves, compares and prints the packed alpha state. Cloning and loading write
 * members directly instead of through the setters, so each notes the change itself once the values
 * are in place; results kept against the NiAlphaChanges count would otherwise pass as current. The
 * extra value travels with a clone but takes no part in files or comparisons.
 */
#include "engine/scene/NiAlphaProperty.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiFileVersions.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiAlphaProperty, NiProperty);

namespace {

// Indexed by the blend mode, so the order must follow AlphaFunction. The default flags 0x00EC give
// source (0xEC & 0x1E) >> 1 = 6 and destination (0xEC & 0x1E0) >> 5 = 7.
const char* const g_apcBlendNames[NiAlphaProperty::ALPHA_MAX_MODES] = {
    "ALPHA_ONE",       "ALPHA_ZERO",         "ALPHA_SRCCOLOR",   "ALPHA_INVSRCCOLOR",
    "ALPHA_DESTCOLOR", "ALPHA_INVDESTCOLOR", "ALPHA_SRCALPHA",   "ALPHA_INVSRCALPHA",
    "ALPHA_DESTALPHA", "ALPHA_INVDESTALPHA", "ALPHA_SRCALPHASAT"};

}  // namespace

const char* NiAlphaProperty::GetTestFunctionName(uint32_t uiFunction) {
  static const char* const s_apcNames[TEST_MAX_MODES] = {"TEST_ALWAYS",       "TEST_LESS",    "TEST_EQUAL",
                                                         "TEST_LESSEQUAL",    "TEST_GREATER", "TEST_NOTEQUAL",
                                                         "TEST_GREATEREQUAL", "TEST_NEVER"};
  return uiFunction < TEST_MAX_MODES ? s_apcNames[uiFunction] : nullptr;
}

NiObject* NiAlphaProperty::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiAlphaProperty;
  CopyMembers(pkClone, kContext);
  pkClone->m_usFlags = m_usFlags;
  pkClone->m_ucTestRef = m_ucTestRef;
  pkClone->m_iExtraValue = m_iExtraValue;
  NiAlphaChanges::Note();
  return pkClone;
}

void NiAlphaProperty::LoadFromStream(NiNIFStream& kStream) {
  NiProperty::LoadFromStream(kStream);
  if (kStream.GetFileVersion() >= VERSION_OWN_FLAGS) kStream.ReadValue(m_usFlags);
  else m_usFlags = kStream.GetLegacyFlags() & ALL_MASK;
  kStream.ReadValue(m_ucTestRef);
  NiAlphaChanges::Note();
}

void NiAlphaProperty::SaveToStream(NiNIFStream& kStream) {
  NiProperty::SaveToStream(kStream);
  kStream.WriteValue(m_usFlags);
  kStream.WriteValue(m_ucTestRef);
}

bool NiAlphaProperty::IsEqual(const NiObject* pkOther) const {
  if (!NiProperty::IsEqual(pkOther)) return false;
  const auto* pkAlpha = static_cast<const NiAlphaProperty*>(pkOther);
  // Flag words read from a file are kept whole, so the unused bits are masked out here: 0x40EC
  // equals 0x00EC.
  return (m_usFlags & ALL_MASK) == (pkAlpha->m_usFlags & ALL_MASK) && m_ucTestRef == pkAlpha->m_ucTestRef;
}

void NiAlphaProperty::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiProperty::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_bAlpha", GetAlphaBlending()));
  kLines.Add(NiMakeDebugEnumString("m_eSrcBlend", GetSrcBlendMode(), g_apcBlendNames));
  kLines.Add(NiMakeDebugEnumString("m_eDestBlend", GetDestBlendMode(), g_apcBlendNames));
  kLines.Add(NiMakeDebugString("m_bAlphaTest", GetAlphaTesting()));
  // The test field is three bits wide, so its value is at most 7 and has a name.
  kLines.Add(NiMakeEnumDebugString("m_eTestMode", GetTestFunctionName(GetTestMode())));
  kLines.Add(NiMakeDebugString("m_ucTestRef", static_cast<unsigned int>(m_ucTestRef)));
  kLines.Add(NiMakeDebugString("m_bNoSorter", GetNoSorter()));
}
