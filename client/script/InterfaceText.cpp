/*
 * Looks up interface texts by number in the table behind g_pkTT and holds the helpers the header's
 * templates call. Both format templates start from TTW and end in FitTextBuffer; FormatTTWOrEmpty
 * also reports a mismatch here.
 */
#include "client/script/InterfaceText.h"

#include <set>

#include "base/memory/TSingleton.h"
#include "client/script/QdTextLookup.h"
#include "engine/system/NiLogger.h"
#include "platform/crt/WideString.h"
#include "rules/items/CItemDef.h"
#include "rules/tables/CTableDataManager.h"

const ItemCustomValue ITEM_CUSTOM_VALUES[4] = {
    {L"$AT_USE_ITEM_CUSTOM_VALUE_1$", 5020},
    {L"$AT_USE_ITEM_CUSTOM_VALUE_2$", 5023},
    {L"$AT_USE_ITEM_CUSTOM_VALUE_3$", 5024},
    {L"$AT_USE_ITEM_CUSTOM_VALUE_4$", 5026},
};

void ReplaceItemNameTag(std::wstring& text, const CItemDef& definition) {
  std::wstring name;
  Kt::TSingleton<CTableDataManager>::Instance().GetDefString(definition.GetNameNo(), name);
  struct ItemNameTag {
    const wchar_t* placeholder;
    const std::wstring* value;
  };
  // The null placeholder ends the loop below, so a further tag must go before it.
  const ItemNameTag tags[] = {{L"%ITEM_NAME%", &name}, {nullptr, nullptr}};
  for (const ItemNameTag* tag = tags; tag->placeholder != nullptr; ++tag) {
    ReplaceAll(text, tag->placeholder, Kt::vstring(*tag->value));
  }
}

const std::wstring& TTW(int32_t number) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::wstring empty;
  if (g_pkTT == nullptr) {
    NiLogger(16, "[ASSERT](%s-%d) g_pkTT\n", "TTW", __LINE__);
    return empty;
  }
  return g_pkTT->GetTextW(number);
}

void FitTextBuffer(std::wstring& text, size_t bufferUnits) {
  // A buffer of 10 units keeps at most 9 of text; the test also keeps 0 - 1 from wrapping to a
  // huge size.
  if (bufferUnits > 0) crt::TruncateUtf16(text, bufferUnits - 1);
}

void ReportTextFormatMismatch(int32_t number) {
  static std::set<int32_t> s_kReported;
  // The second member is false when the number was already in the set.
  if (!s_kReported.insert(number).second) return;
  NiLogger(9, "[WARNING] text %d does not fit its arguments\n", number);
}
