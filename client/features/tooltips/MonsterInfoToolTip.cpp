/*
 * Looks up a monster by number and writes its name, level, description and number into a body and
 * its grade into a title. CallMonsterInfoToolTip shows the two strings only if MakeMonsterInfoText
 * reports success.
 */
#include "client/features/tooltips/MonsterInfoToolTip.h"

#include <algorithm>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/script/InterfaceText.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/DefString.h"
#include "rules/units/CMonsterDef.h"

bool AppendMonsterName(int32_t monsterNo, std::wstring& out) {
  const wchar_t* name = nullptr;
  if (!GetDefString(monsterNo, name)) return false;
  out += TTW(40002) + name;
  return true;
}

bool MakeMonsterInfoText(int32_t monsterNo, std::wstring& body, std::wstring& title) {
  if (monsterNo == 0) return false;
  const CMonsterDef* def = Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr().GetDef(monsterNo);
  // Without a definition the number is tried as a definition string; the title then stays as the
  // caller passed it.
  if (def == nullptr) return AppendMonsterName(monsterNo, body);
  const wchar_t* name = nullptr;
  body += TTW(40002) + (GetDefString(def->GetNameNo(), name) ? name : L"");
  // A grade from the data far out of range names no text instead of wrapping.
  const int64_t gradeText = std::clamp<int64_t>(int64_t{3350} + def->GetAbil(4007), 0, INT32_MAX);
  // Grade texts follow on from 3350, so grade 2 reads text 3352. The sum was clamped in 64 bits,
  // which keeps this cast in range.
  title += TTW(7516) + L"[" + TTW(static_cast<int32_t>(gradeText)) + L"]";
  body += L"\n\n" + TTW(40009) + std::to_wstring(def->GetAbil(1));
  const wchar_t* description = nullptr;
  // The description needs both a positive string number and a string found under it; otherwise its
  // heading is left out too.
  if (def->GetAbil(5001) > 0 && GetDefString(def->GetAbil(5001), description)) {
    body += L"\n\n" + TTW(40050) + TTW(40051) + description;
  }
  body += L"\n\nNUMBER : " + std::to_wstring(monsterNo);
  return true;
}

void CallMonsterInfoToolTip(int32_t monsterNo, POINT2 position) {
  std::wstring body;
  std::wstring title;
  if (!MakeMonsterInfoText(monsterNo, body, title)) return;
  CallToolTipText(0, body, position, nullptr, 0, MB(title).c_str());
}
