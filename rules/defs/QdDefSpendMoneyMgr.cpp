#include "rules/defs/QdDefSpendMoneyMgr.h"

#include <string>

#include "base/memory/CAutoLock.h"
#include "rules/units/RuleLog.h"

namespace {

constexpr int64_t kMaxLevelSpan = 0x10000;

}  // namespace

bool QdDefSpendMoneyMgr::Build(const CONT_DEF_SPEND_MONEY* table) {
  Kt::CAutoLock lock(m_kLock);
  if (table == nullptr) {
    rulelog::VerifyInfo(3, "QdDefSpendMoneyMgr::Build", 21, L"CONT_DEF_SPEND_MONEY Is Null");
    return false;
  }
  Clear();
  bool result = true;
  for (const auto& [key, row] : *table) {
    // Levels are 16-bit: a wider range is broken data, not a million rows.
    if (int64_t{row.levelMax} - row.levelMin >= kMaxLevelSpan) {
      rulelog::VerifyInfo(4, "QdDefSpendMoneyMgr::Build", __LINE__,
                          L"Level range too wide Type[" + std::to_wstring(row.type) + L"],Level[" +
                              std::to_wstring(row.levelMin) + L"-" + std::to_wstring(row.levelMax) + L"]");
      result = false;
      continue;
    }
    for (int64_t level = row.levelMin; level <= row.levelMax; ++level) {
      const auto [it, inserted] = m_kMoney.emplace(std::make_pair(row.type, static_cast<int32_t>(level)), row.money);
      if (inserted) continue;
      result = false;
      rulelog::VerifyInfo(4, "QdDefSpendMoneyMgr::Build", 37,
                          L"Overapping Data Type[" + std::to_wstring(row.type) + L"],Level[" + std::to_wstring(level) +
                              L"],MoneyValue1[" + std::to_wstring(it->second) + L"],MoneyValue2[" +
                              std::to_wstring(row.money) + L"]");
    }
  }
  return result;
}

void QdDefSpendMoneyMgr::Clear() {
  Kt::CAutoLock lock(m_kLock);
  m_kMoney.clear();
}

void QdDefSpendMoneyMgr::Swap(QdDefSpendMoneyMgr& other) {
  Kt::CAutoLock lock(m_kLock);
  m_kMoney.swap(other.m_kMoney);
}

int32_t QdDefSpendMoneyMgr::GetMoney(int32_t type, int32_t level) const {
  Kt::CAutoLock lock(m_kLock);
  const auto found = m_kMoney.find({type, level});
  return found == m_kMoney.end() ? 0 : found->second;
}
