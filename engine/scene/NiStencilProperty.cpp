/*
 * Streams, copies, compares and prints stencil state held in three values: a packed flag word, a
 * reference and a mask. Newer files hold these three as they are, while older ones spell out each
 * setting, which loading packs into the same word. Saving, cloning and comparison therefore deal
 * with the three values alone, whichever form was loaded.
 */
#include "engine/scene/NiStencilProperty.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiStencilProperty, NiProperty);

NiObject* NiStencilProperty::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiStencilProperty;
  CopyMembers(pkClone, kContext);
  pkClone->m_usFlags = m_usFlags;
  pkClone->m_uiRef = m_uiRef;
  pkClone->m_uiMask = m_uiMask;
  return pkClone;
}

// Files before 20.1.0.2 carry every field as its own value; saving writes
// the flag word.
void NiStencilProperty::LoadFromStream(NiNIFStream& kStream) {
  NiProperty::LoadFromStream(kStream);
  // The version holds one byte per part, 0x14 being 20, so a plain integer comparison puts
  // versions in order.
  if (kStream.GetFileVersion() >= 0x14010002) {
    kStream.ReadValue(m_usFlags);
    kStream.ReadValue(m_uiRef);
    kStream.ReadValue(m_uiMask);
    return;
  }
  bool bEnabled = false;
  // Held in locals until the reads are done, because the old layout puts the reference and mask
  // between the function and the actions.
  uint32_t uiFunction = 0, uiFail = 0, uiZFail = 0, uiPass = 0, uiDrawMode = 0;
  kStream.ReadBool(bEnabled);
  kStream.ReadValue(uiFunction);
  kStream.ReadValue(m_uiRef);
  kStream.ReadValue(m_uiMask);
  kStream.ReadValue(uiFail);
  kStream.ReadValue(uiZFail);
  kStream.ReadValue(uiPass);
  kStream.ReadValue(uiDrawMode);
  // The six fields cover all sixteen bits, so nothing of the default word remains. Enabled, with
  // function 4, fail 0, depth fail 0, pass 3 and draw mode 0, gives 0x0001 + 0x4000 + 0x0180 =
  // 0x4181.
  SetStencilOn(bEnabled);
  NiSetFlagField(m_usFlags, TEST_MASK, TEST_SHIFT, uiFunction);
  NiSetFlagField(m_usFlags, FAIL_MASK, FAIL_SHIFT, uiFail);
  NiSetFlagField(m_usFlags, ZFAIL_MASK, ZFAIL_SHIFT, uiZFail);
  NiSetFlagField(m_usFlags, PASS_MASK, PASS_SHIFT, uiPass);
  NiSetFlagField(m_usFlags, DRAW_MASK, DRAW_SHIFT, uiDrawMode);
}

void NiStencilProperty::SaveToStream(NiNIFStream& kStream) {
  NiProperty::SaveToStream(kStream);
  kStream.WriteValue(m_usFlags);
  kStream.WriteValue(m_uiRef);
  kStream.WriteValue(m_uiMask);
}

bool NiStencilProperty::IsEqual(const NiObject* pkOther) const {
  if (!NiProperty::IsEqual(pkOther)) return false;
  const auto* pkStencil = static_cast<const NiStencilProperty*>(pkOther);
  // Whole words are compared, so two properties with the test off still differ when their other
  // settings do.
  return m_usFlags == pkStencil->m_usFlags && m_uiRef == pkStencil->m_uiRef && m_uiMask == pkStencil->m_uiMask;
}

void NiStencilProperty::AddDebugStrings(NiDebugStringArray& kLines) const {
  // Each table is indexed by enum value and must keep the enum's order; a new enumerator needs its
  // name at the same position.
  static const char* const s_apcTestNames[] = {"TEST_NEVER",    "TEST_LESS",     "TEST_EQUAL",        "TEST_LESSEQUAL",
                                               "TEST_GREATER",  "TEST_NOTEQUAL", "TEST_GREATEREQUAL", "TEST_ALWAYS"};
  static const char* const s_apcActionNames[] = {"ACTION_KEEP",      "ACTION_ZERO",      "ACTION_REPLACE",
                                                 "ACTION_INCREMENT", "ACTION_DECREMENT", "ACTION_INVERT"};
  static const char* const s_apcDrawNames[] = {"DRAW_CCW_OR_BOTH", "DRAW_CCW", "DRAW_CW", "DRAW_BOTH"};
  NiProperty::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("Enabled", GetStencilOn()));
  kLines.Add(NiMakeDebugString("m_uiRef", static_cast<unsigned int>(m_uiRef)));
  kLines.Add(NiMakeDebugString("m_uiMask", static_cast<unsigned int>(m_uiMask)));
  kLines.Add(NiMakeDebugEnumString("Test Funtion", GetStencilFunction(), s_apcTestNames));
  kLines.Add(NiMakeDebugEnumString("Test Fail Action", GetStencilFailAction(), s_apcActionNames));
  kLines.Add(NiMakeDebugEnumString("Depth Fail Action", GetStencilPassZFailAction(), s_apcActionNames));
  kLines.Add(NiMakeDebugEnumString("Test Pass Action", GetStencilPassAction(), s_apcActionNames));
  kLines.Add(NiMakeDebugEnumString("Draw Mode", GetDrawMode(), s_apcDrawNames));
}
