#include "rules/tables/DefString.h"

#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DecoratedTexts.h"
#include "rules/tables/TableDataSeams.h"

namespace {

const CTableDataManager& Manager() { return Kt::TSingleton<CTableDataManager>::Instance(); }

}  // namespace

bool GetDefString(int number, const std::wstring*& out) {
  const auto& strings = Manager().Table<tablepos::kDefStrings>();
  const auto found = strings.find(tagTBL_KEY<int>(number));
  if (found == strings.end()) return false;
  out = &DecorateDefText(number, found->second.text);
  return true;
}

bool GetDefString(int number, const wchar_t*& out) {
  const std::wstring* text = nullptr;
  if (!GetDefString(number, text)) return false;
  out = text->c_str();
  return true;
}

bool GetAbilName(uint16_t abilType, const wchar_t*& out) {
  const auto& types = Manager().Table<tablepos::kDefAbilType>();
  const auto found = types.find(tagTBL_KEY<int>(abilType));
  return found != types.end() && GetDefString(found->second.value[1], out);
}

bool GetItemName(int itemNo, const wchar_t*& out) {
  const auto& lookup = Kt::TSingleton<TableDataSeams>::Instance().itemNameNo;
  int nameNo = 0;
  return lookup && lookup(itemNo, nameNo) && GetDefString(nameNo, out);
}

bool GetEffectName(int effectNo, const wchar_t*& out) {
  const auto& lookup = Kt::TSingleton<TableDataSeams>::Instance().effectNameNo;
  int nameNo = 0;
  return lookup && lookup(effectNo, nameNo) && GetDefString(nameNo, out);
}
