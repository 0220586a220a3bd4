/*
 * Asks the caller's builder for the texts and opens a tooltip with the result.
 */
#include "client/features/tooltips/GuardianToolTip.h"

#include "base/text/TextConvert.h"
#include "client/features/tooltips/ToolTipForms.h"

void CallGuardianToolTip(int32_t guardianNo, POINT2 position, const GuardianTextBuilder& makeText) {
  std::wstring body;
  // An empty builder is tested first, since calling an empty std::function throws.
  if (makeText && makeText(guardianNo, body)) CallToolTipText(0, body, position, nullptr, 0, nullptr);
}

void CallGuardianSkillToolTip(int32_t guardianKey, int32_t skillNo, POINT2 position,
                             const DefenceSkillTextBuilder& makeText) {
  std::wstring body;
  std::wstring kind;
  if (!makeText || !makeText(guardianKey, skillNo, body, kind, false)) return;
  std::wstring next;
  // The next level is set off by three line breaks and joins the same body, so both levels share
  // one tooltip and one title.
  if (makeText(guardianKey, skillNo, next, kind, true)) body += L"\n\n\n" + next;
  CallToolTipText(0, body, position, "ToolTip_Skill", 0, MB(kind).c_str());
}
