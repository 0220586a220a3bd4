/*
 * Composes a status tooltip from a heading, the player's value of the base ability and the
 * equipment breakdown, then opens it in the caller's form. Types 7001 and 7021 get an extra line
 * at the top.
 */
#include "client/features/tooltips/StatusToolTip.h"

#include <string>

#include "client/features/tooltips/AbilBreakdownText.h"
#include "client/features/tooltips/AbilityTexts.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/units/AbilityNumbers.h"
#include "rules/units/CUnit.h"

namespace {

std::wstring Heading(int32_t textNo) { return TTW(40012) + L"[" + TTW(textNo) + L"]"; }

}  // namespace

void CallToolTipStatus(uint16_t type, POINT2 point, const char* formId, int32_t owner, const char* subBoxText) {
  std::wstring text = TTW(4208);
  if (type == 7001) text += TTW(5052) + L"\n";
  if (type == 7021) text += TTW(5053) + L"\n";
  text += L"\n" + TTW(40011);
  CUnit* player = UIScriptServices().PlayerUnit();
  if (player == nullptr) return;
  // The value and the name come from the base ability, while the breakdown below receives the
  // original type. Leaving here without a name drops the text before any window is activated.
  const uint16_t base = GetBasicAbilType(type);
  std::wstring name;
  if (!AppendAbilName(base, name)) return;
  const std::wstring value = std::to_wstring(player->GetAbil(base));
  text += Heading(3010) + L"\n";
  text += TTW(1301) + TTW(3010) + L" " + TTW(5050) + L": " + value + L"\n";
  text += TTW(40011) + TTW(5992) + L" " + name + L": " + value + L"\n\n";
  text += Heading(3004) + TTW(40011);
  MakeAbilBreakdownText(type, text, player, nullptr);
  CallToolTipText(0, text, point, formId, owner, subBoxText);
}
