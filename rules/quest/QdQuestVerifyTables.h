#pragma once
// The tables a quest verifier checks against, taken from a table manager:
// number lookups over its containers and the class numbers, mission keys
// and achievement ability types its rows carry.
#include "rules/quest/IDefTable.h"
#include "rules/quest/QdQuestInfoVerifier.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TablePositions.h"

namespace QdQuestInfoVerifyUtil {

class QdQuestVerifyTables {
 public:
  explicit QdQuestVerifyTables(const CTableDataManager& manager);
  QdQuestVerifyTables(const QdQuestVerifyTables&) = delete;
  QdQuestVerifyTables& operator=(const QdQuestVerifyTables&) = delete;

  const SQuestVerifyTables& Tables() const { return m_kTables; }

 private:
  TDefTable<TableType<11>> m_kItem;
  TDefTable<TableType<16>> m_kMap;
  TDefTable<TableType<20>> m_kMonster;
  TDefTable<TableType<50>> m_kObject;
  TDefTable<TableType<13>> m_kItemRarity;
  TDefTable<TableType<tablepos::kDefEffect>> m_kEffect;
  TDefTable<TableType<1>> m_kClass;
  TDefTable<TableType<tablepos::kDefQuestReward>> m_kQuestReward;
  SQuestVerifyTables m_kTables;
};

}  // namespace QdQuestInfoVerifyUtil
