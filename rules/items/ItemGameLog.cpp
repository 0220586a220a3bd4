/*
 * Turns an item and its position into a log record and files it in a plain container or under an
 * owner's GUID. FillItemLog writes the shared columns; the Add functions choose the sub type and
 * destination, and one adds columns for a second item. The text functions at the end map codes to
 * fixed words.
 */
#include "rules/items/ItemGameLog.h"

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/ItemNameText.h"
#include "rules/items/QdItemWrapper.h"

namespace {

constexpr int16_t kItemLogType = 1300;

}  // namespace

// Position x 3, y 12 becomes 30012; numbers stay distinct while y is within 0 to 9999.
int32_t ItemPosToLogNo(const SItemPos& pos) { return pos.x * 10000 + pos.y; }

void FillItemLog(QdLog& log, const QdItemWrapper& item, int16_t mainType, int16_t subType) {
  // Replaces the whole record, so extra columns must be set after this call.
  log = QdLog(mainType, subType);
  std::wstring name;
  if (GetItemNameFromTable(item.ItemNo(), name)) log.Set(0, name);
  const CItemDef* def = static_cast<const QdControlDefMgr&>(Kt::TSingleton<QdControlDefMgr>::Instance())
                            .GetItemDefMgr()
                            .GetDef(item.ItemNo());
  if (def != nullptr) log.Set(1, std::wstring(def->IsHugeMaxAmount() ? L"COUNTABLE" : L"DURATION"));
  // The same index is used with text, 32-bit and 64-bit values, and the argument's type picks the
  // overload, so the casts here matter.
  log.Set(0, item.ItemNo());
  log.Set(2, static_cast<int32_t>(item.Count()));
  log.Set(4, ItemPosToLogNo(item.Pos()));
  const SEnchantInfo& enchant = item.EnchantInfo();
  log.Set(1, static_cast<int64_t>(enchant.Word1()));
  log.Set(2, static_cast<int64_t>(enchant.Word2()));
  log.Set(3, static_cast<int64_t>(enchant.Word3()));
  log.Set(4, static_cast<int64_t>(enchant.Word4()));
  log.Set(2, item.Guid().str());
}

void AddItemLog(QdLogCont& cont, const QdItemWrapper& item) {
  QdLog log;
  FillItemLog(log, item, kItemLogType, 4);
  cont.Add(log);
}

void AddItemLogByOwner(const Kt::GUID& owner, CONT_LOG_CONT& logs, const QdItemWrapper& item) {
  QdLog log;
  FillItemLog(log, item, kItemLogType, 4);
  logs.AddLog(owner, log);
}

void AddItemLog5ByOwner(const Kt::GUID& owner, CONT_LOG_CONT& logs, const QdItemWrapper& item) {
  QdLog log;
  FillItemLog(log, item, kItemLogType, 5);
  logs.AddLog(owner, log);
}

void AddItemPairLogByOwner(const Kt::GUID& owner, CONT_LOG_CONT& logs, const QdItemWrapper& item,
                           const QdItemWrapper& other) {
  QdLog log;
  FillItemLog(log, item, kItemLogType, 6);
  // Integer columns 1 and 3 are the ones FillItemLog leaves free, so the second item overwrites
  // nothing of the first.
  log.Set(1, static_cast<int32_t>(other.Count()));
  log.Set(3, ItemPosToLogNo(other.Pos()));
  logs.AddLog(owner, log);
}

std::wstring GetItemOwnerText(int32_t code) {
  switch (code) {
    case 0x10000: return L"ItemOwner=Picker";
    case 0x30000: return L"ItemOwner=sequence";
    default: return L"ItemOwner=unknown";
  }
}

// Code 0x30000 reads as unknown here, unlike in GetItemOwnerText.
std::wstring GetItemOwnerTextShort(int32_t code) {
  return code == 0x10000 ? L"ItemOwner=Picker" : L"ItemOwner=unknown";
}

std::wstring GetPublicText(int32_t code) {
  switch (code) {
    case 0x1000000: return L"Public";
    case 0x3000000: return L"Private";
    default: return L"Unknown_Public";
  }
}
