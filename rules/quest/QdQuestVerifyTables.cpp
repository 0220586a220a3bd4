#include "rules/quest/QdQuestVerifyTables.h"

#include <set>

namespace QdQuestInfoVerifyUtil {

QdQuestVerifyTables::QdQuestVerifyTables(const CTableDataManager& manager)
    : m_kItem(manager.Table<11>()),
      m_kMap(manager.Table<16>()),
      m_kMonster(manager.Table<20>()),
      m_kObject(manager.Table<50>()),
      m_kItemRarity(manager.Table<13>()),
      m_kEffect(manager.Table<tablepos::kDefEffect>()),
      m_kClass(manager.Table<1>()),
      m_kQuestReward(manager.Table<tablepos::kDefQuestReward>()) {
  m_kTables.pkItem = &m_kItem;
  m_kTables.pkMap = &m_kMap;
  m_kTables.pkMonster = &m_kMonster;
  m_kTables.pkObject = &m_kObject;
  m_kTables.pkItemRarity = &m_kItemRarity;
  m_kTables.pkEffect = &m_kEffect;
  m_kTables.pkClass = &m_kClass;
  m_kTables.pkQuestReward = &m_kQuestReward;
  // Every class row starts with its class number; a class has a row per level.
  std::set<int32_t> classes;
  for (const auto& [key, row] : manager.Table<1>()) classes.insert(int32_t{row.classNo});  // a packed field: copied, not bound
  m_kTables.kClassNumbers.assign(classes.begin(), classes.end());
  // The level-root rows carry their mission key in the first word after the four level blocks.
  for (const auto& [key, row] : manager.Table<57>()) m_kTables.kMissionKeys.push_back(int32_t{row.m96[0]});
  // The ability type an achievement counts is its check type, the fifth word.
  for (const auto& [key, row] : manager.Table<tablepos::kDefAchievements>()) {
    m_kTables.kAchievementAbilTypes.push_back(int32_t{row.m0[4]});
  }
}

}  // namespace QdQuestInfoVerifyUtil
