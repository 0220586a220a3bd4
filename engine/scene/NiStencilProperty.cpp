#include "engine/scene/NiStencilProperty.h"

#include "engine/scene/NiDebugStringArray.h"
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

bool NiStencilProperty::IsEqual(const NiObject* pkOther) const {
  if (!NiProperty::IsEqual(pkOther)) return false;
  const auto* pkStencil = static_cast<const NiStencilProperty*>(pkOther);
  return m_usFlags == pkStencil->m_usFlags && m_uiRef == pkStencil->m_uiRef && m_uiMask == pkStencil->m_uiMask;
}

void NiStencilProperty::AddDebugStrings(NiDebugStringArray& kLines) const {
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
