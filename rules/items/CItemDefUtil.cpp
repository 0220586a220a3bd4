#include "rules/items/CItemDefUtil.h"

#include <list>
#include <string>
#include <utility>

#include "rules/items/CItemDef.h"
#include "rules/tables/TableLog.h"
#include "rules/units/RuleLog.h"

namespace {

bool g_collectErrors = true;

std::list<Kt::vstring>& Errors() {
  static std::list<Kt::vstring> errors;
  return errors;
}

constexpr int32_t kQuestTypeWrongA = -1;
constexpr int32_t kQuestTypeWrongB = 99;

}  // namespace

Kt::vstring ItemCheckMessage(const char* function, int line, const std::wstring& text) {
  return Kt::vstring(L"[" + std::wstring(function, function + std::char_traits<char>::length(function)) + L"]-[" +
                     std::to_wstring(line) + L"] " + text);
}

void CItemDefUtil::SetCollectErrors(bool on) { g_collectErrors = on; }

void CItemDefUtil::AddError(const Kt::vstring& text) {
  if (g_collectErrors) Errors().push_back(text);
}

bool CItemDefUtil::FlushErrors() {
  std::list<Kt::vstring> errors;
  errors.swap(Errors());
  for (const Kt::vstring& text : errors) rulelog::PostText(tablelog::kInfoLog, 1, text.str());
  return errors.empty();
}

bool CItemDefUtil::IsRightQuestID(const CONT_QUEST_TYPE& questTypes, const CItemDef& def, uint16_t abilType) {
  const int32_t quest = def.GetAbil(abilType);
  if (quest == 0) return true;
  const std::wstring where = L"in Quest Help Item[" + std::to_wstring(def.GetItemNo()) + L"] and AbilType[" +
                             std::to_wstring(abilType) + L"] Value[" + std::to_wstring(quest) + L"]";
  const auto row = questTypes.find(quest);
  if (row == questTypes.end()) {
    AddError(ItemCheckMessage("CItemDefUtil::IsRightQuestID", 60,
                              L"Is Quest ID[" + std::to_wstring(quest) + L"] Can't find in [TB_DefQuestReward], " + where));
    return false;
  }
  if (row->second != kQuestTypeWrongA && row->second != kQuestTypeWrongB) return true;
  AddError(ItemCheckMessage("CItemDefUtil::IsRightQuestID", 67,
                            L"Is Quest ID[" + std::to_wstring(quest) + L"] is Wrong, " + where));
  return false;
}
