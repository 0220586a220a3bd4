#include "rules/items/ItemGameLog.h"

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdItemWrapper.h"

namespace {

constexpr int32_t kItemLogType = 1300;

// Item number, count, position and GUID of one side, from index base on.
void PutItem(QdLog& record, int base, const QdItemWrapper& item) {
  record.Set(base, item.ItemNo());
  record.Set(base + 1, item.Count());
  record.Set(base + 2, item.Pos().x);
  record.Set(base + 3, item.Pos().y);
  record.Set(base, item.Guid().str());
}

}  // namespace

void AddItemInsertLog(const Kt::GUID& owner, CONT_LOG_CONT& logs, const QdItemWrapper& after) {
  QdLog record(kItemLogType, 4);
  PutItem(record, 0, after);
  logs.AddLog(owner, record);
}

void AddItemModifyLog(const Kt::GUID& owner, CONT_LOG_CONT& logs, const QdItemWrapper& after,
                      const QdItemWrapper& before) {
  QdLog record(kItemLogType, 6);
  PutItem(record, 0, after);
  PutItem(record, 4, before);
  const CItemDef* def = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(after.ItemNo());
  record.Set(1, def != nullptr && def->IsHugeMaxAmount() ? L"COUNTABLE" : L"DURATION");
  const SEnchantInfo& enchant = after.EnchantInfo();
  record.Set(0, static_cast<int64_t>(enchant.Word1()));
  record.Set(1, static_cast<int64_t>(enchant.Word2()));
  record.Set(2, static_cast<int64_t>(enchant.Word3()));
  record.Set(3, static_cast<int64_t>(enchant.Word4()));
  logs.AddLog(owner, record);
}

void AddItemRemoveLog(const Kt::GUID& owner, CONT_LOG_CONT& logs, const QdItemWrapper& before) {
  QdLog record(kItemLogType, 5);
  PutItem(record, 0, before);
  logs.AddLog(owner, record);
}
