// The servers' database handlers of the realm manager.
#include <list>
#include <string>

#include "base/memory/CAutoLock.h"
#include "base/text/SplitByString.h"
#include "base/text/vstring.h"
#include "rules/realm/IDBResult.h"
#include "rules/realm/QdRealmManager.h"
#include "rules/tables/TableLog.h"
#include "rules/units/RuleLog.h"

namespace {

constexpr size_t kMaxOptionListLength = 200;

// Option ids of a comma-separated list; pieces that read as 0 are dropped.
std::vector<int32_t> OptionIds(const std::wstring& list) {
  std::list<std::wstring> pieces;
  SplitByString(list, L",", pieces);
  std::vector<int32_t> ids;
  for (const std::wstring& piece : pieces) {
    const int32_t id = Kt::vstring(piece).ToInt();
    if (id != 0) ids.push_back(id);
  }
  return ids;
}

Kt::HRESULT NoRowsOrFail(const IDBResult& result) { return result.ResultCode() == IDBResult::kNoRows ? 1 : Kt::E_FAIL; }

}  // namespace

Kt::HRESULT QdRealmManager::Q_DQT_LOAD_DEF_RESTRICTIONS(IDBResult& result) {
  Kt::CAutoLock lock(m_kLock);
  if (result.ResultCode() != IDBResult::kRows) return NoRowsOrFail(result);
  while (result.Remaining() >= 5) {
    int32_t id = 0;
    SRestrictOption option;
    result.Pop(&id, sizeof(id));
    result.Pop(&option.nType, sizeof(option.nType));
    result.Pop(&option.iErrorMsg, sizeof(option.iErrorMsg));
    result.Pop(&option.iValue1, sizeof(option.iValue1));
    result.Pop(&option.iValue2, sizeof(option.iValue2));
    if (option.nType == 0) {
      rulelog::VerifyInfo(4, "QdRealmManager::Q_DQT_LOAD_DEF_RESTRICTIONS", 356,
                          Kt::vstring(L"IDX[") << id << L"] Error : Type is 0");
    } else if (option.iErrorMsg == 0) {
      rulelog::VerifyInfo(4, "QdRealmManager::Q_DQT_LOAD_DEF_RESTRICTIONS", 360,
                          Kt::vstring(L"IDX[") << id << L"] Error : ErrorMsg is 0");
    } else {
      m_kDefRestrictions.emplace(id, option);
    }
  }
  return 0;
}

Kt::HRESULT QdRealmManager::Q_DQT_LOAD_RESTRICTIONS_ON_CHANNEL(IDBResult& result) {
  Kt::CAutoLock lock(m_kLock);
  if (result.ResultCode() != IDBResult::kRows) return NoRowsOrFail(result);
  CONT_CHANNEL_RESTRICTION rows;
  while (result.Remaining() >= 4) {
    SChannelRestriction row;
    std::wstring list;
    result.Pop(&row.nRealm, sizeof(row.nRealm));
    result.Pop(&row.nChannel, sizeof(row.nChannel));
    result.Pop(&row.iMaxUser, sizeof(row.iMaxUser));
    result.Pop(list);
    if (list.size() > kMaxOptionListLength) {
      rulelog::VerifyInfo(0, "QdRealmManager::Q_DQT_LOAD_RESTRICTIONS_ON_CHANNEL", 417,
                          Kt::vstring(L"Error Option[") << list << L"]");
    } else {
      row.kOptionIds = OptionIds(list);
    }
    rows[row.nRealm].push_back(row);
  }
  SetRestrictions(rows);
  return 0;
}

Kt::HRESULT QdRealmManager::Q_DQT_LOAD_CHANNEL_TEXT(IDBResult& result) {
  Kt::CAutoLock lock(m_kLock);
  if (result.ResultCode() != IDBResult::kRows) return Kt::E_FAIL;
  while (result.Remaining() >= 4) {
    int16_t realmNo = 0;
    int16_t channelNo = 0;
    std::wstring level;
    std::wstring notice;
    result.Pop(&realmNo, sizeof(realmNo));
    result.Pop(&channelNo, sizeof(channelNo));
    result.Pop(level);
    result.Pop(notice);
    SetChannelText(realmNo, channelNo, level, notice);
  }
  return 0;
}

void QdRealmManager::SetRestrictions(const CONT_CHANNEL_RESTRICTION& rows) {
  Kt::CAutoLock lock(m_kLock);
  for (const auto& [realmNo, list] : rows) {
    const auto realm = m_kRealms.find(realmNo);
    if (realm == m_kRealms.end()) {
      tablelog::Post(tablelog::kInfoLog, 5, "QdRealmManager::SetRestrictions", 115,
                     Kt::vstring(L"Not Found RealmNo[") << realmNo << L"]");
      continue;
    }
    for (const SChannelRestriction& row : list) realm->second.SetRestrictions(m_kDefRestrictions, row);
  }
}
