#include "rules/realm/QdRealmManager.h"

#include "base/memory/CAutoLock.h"
#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "rules/tables/TableLog.h"
#include "rules/units/RuleLog.h"

namespace {

void LogRealmInsertFailed(int line, int16_t realmNo) {
  rulelog::VerifyInfo(3, "QdRealmManager::Init", line,
                      Kt::vstring(L"Realm insert failed, I think this situation is impossible RealmNo[") << realmNo
                                                                                                          << L"]");
}

void LogMissingRealm(const char* function, int line, int16_t realmNo) {
  tablelog::Post(tablelog::kInfoLog, 5, function, line, Kt::vstring(L"Cannot find Realm[") << realmNo << L"]");
}

}  // namespace

QdRealmManager::QdRealmManager(const QdRealmManager& other) {
  Kt::CAutoLock lock(other.m_kLock);
  m_kRealms = other.m_kRealms;
  m_kDefRestrictions = other.m_kDefRestrictions;
}

QdRealmManager& QdRealmManager::operator=(const QdRealmManager& other) {
  if (this == &other) return *this;
  const QdRealmManager copy(other);
  Kt::CAutoLock lock(m_kLock);
  m_kRealms = copy.m_kRealms;
  m_kDefRestrictions = copy.m_kDefRestrictions;
  return *this;
}

bool QdRealmManager::Init(const CONT_REALM_ROW& rows, const CONT_SERVER_LIST& servers) {
  Kt::CAutoLock lock(m_kLock);
  for (const auto& [number, row] : rows) {
    if (!m_kRealms.emplace(number, QdRealm(number, row.kName)).second) {
      LogRealmInsertFailed(45, number);
      m_kRealms.clear();
      return false;
    }
  }
  for (const auto& [key, server] : servers) {
    const SERVER_IDENTITY& identity = server.kIdentity;
    const auto realm = m_kRealms.find(identity.nRealm);
    if (realm == m_kRealms.end()) {
      if (identity.nRealm == 0) continue;
      LogRealmInsertFailed(65, identity.nRealm);
      return false;
    }
    if (realm->second.AddServer(server)) {
      rulelog::PostText(tablelog::kInfoLog, 7, L"[QdRealmManager] Add Server " + identity.str());
    } else {
      rulelog::PostText(tablelog::kInfoLog, 5, L"[QdRealmManager] Add Server Failed " + identity.str());
    }
  }
  for (auto& [number, realm] : m_kRealms) realm.TakeChannelInfo();
  return true;
}

void QdRealmManager::Clear() {
  Kt::CAutoLock lock(m_kLock);
  m_kRealms.clear();
  m_kDefRestrictions.clear();
}

int16_t QdRealmManager::SetAlive(int16_t realmNo, int16_t channelNo, bool alive) {
  Kt::CAutoLock lock(m_kLock);
  const auto realm = m_kRealms.find(realmNo);
  if (realmNo == 0 || realm == m_kRealms.end()) return 0;
  if (channelNo >= 0) return realm->second.SetChannelAlive(channelNo, alive);
  SetRealmAlive(realmNo, alive);
  return 0;
}

void QdRealmManager::SetRealmAlive(int16_t realmNo, bool alive) {
  Kt::CAutoLock lock(m_kLock);
  const auto realm = m_kRealms.find(realmNo);
  if (realm != m_kRealms.end()) realm->second.SetAlive(alive);
}

void QdRealmManager::UpdateUserCount(int16_t realmNo, int16_t channelNo, int32_t maxUsers, int32_t users) {
  Kt::CAutoLock lock(m_kLock);
  const auto realm = m_kRealms.find(realmNo);
  if (realm == m_kRealms.end()) {
    LogMissingRealm("QdRealmManager::UpdateUserCount", 288, realmNo);
    return;
  }
  realm->second.UpdateUserCount(channelNo, maxUsers, users);
}

void QdRealmManager::UpdatePrimeChannel(int16_t realmNo, int16_t channelNo) {
  Kt::CAutoLock lock(m_kLock);
  const auto realm = m_kRealms.find(realmNo);
  if (realm != m_kRealms.end()) {
    realm->second.SetPrimeChannel(channelNo);
  } else if (realmNo < 0) {
    for (auto& [number, each] : m_kRealms) each.SetPrimeChannel(channelNo);
  } else {
    LogMissingRealm("QdRealmManager::UpdatePrimeChannel", 316, realmNo);
  }
}

int16_t QdRealmManager::GetPrimeChannel(int16_t realmNo) const {
  Kt::CAutoLock lock(m_kLock);
  const auto realm = m_kRealms.find(realmNo);
  return realm == m_kRealms.end() ? 0 : realm->second.GetPrimeChannel();
}

int32_t QdRealmManager::GetClosedRealmCount() const {
  Kt::CAutoLock lock(m_kLock);
  int32_t closed = 0;
  for (const auto& [number, realm] : m_kRealms) closed += realm.IsAlive() ? 0 : 1;
  return closed;
}

Kt::HRESULT QdRealmManager::SetRealmState(int16_t realmNo, int16_t state) {
  Kt::CAutoLock lock(m_kLock);
  const auto realm = m_kRealms.find(realmNo);
  if (realm == m_kRealms.end()) return Kt::E_FAIL;
  realm->second.SetState(state);
  return 0;
}

int16_t QdRealmManager::GetRealmState(int16_t realmNo) const {
  Kt::CAutoLock lock(m_kLock);
  const auto realm = m_kRealms.find(realmNo);
  return realm == m_kRealms.end() ? 0 : realm->second.GetState();
}

int16_t QdRealmManager::GetFirstOpenRealm() const {
  Kt::CAutoLock lock(m_kLock);
  for (const auto& [number, realm] : m_kRealms) {
    if (realm.GetState() != 0) return number;
  }
  return 0;
}

Kt::HRESULT QdRealmManager::SetChannelText(int16_t realmNo, int16_t channelNo, const std::wstring& level,
                                           const std::wstring& notice) {
  Kt::CAutoLock lock(m_kLock);
  if (realmNo == 0) {
    for (auto& [number, realm] : m_kRealms) realm.SetChannelText(channelNo, level, notice);
    return 0;
  }
  const auto realm = m_kRealms.find(realmNo);
  if (realm == m_kRealms.end()) return Kt::E_FAIL;
  return realm->second.SetChannelText(channelNo, level, notice);
}

int32_t QdRealmManager::CheckAccess(int16_t realmNo, int16_t channelNo, const SRestrictUser& user) {
  Kt::CAutoLock lock(m_kLock);
  const auto realm = m_kRealms.find(realmNo);
  QdChannel* channel = nullptr;
  if (realm == m_kRealms.end() || realm->second.FindChannel(channelNo, channel) != 0) return QdRestrict::kFull;
  return channel->CheckAccess(user);
}

void QdRealmManager::GetRealmCont(CONT_REALM& out) const {
  Kt::CAutoLock lock(m_kLock);
  out = m_kRealms;
}

Kt::HRESULT QdRealmManager::GetRealm(int16_t realmNo, QdRealm& out) const {
  Kt::CAutoLock lock(m_kLock);
  const auto realm = m_kRealms.find(realmNo);
  if (realm == m_kRealms.end()) return Kt::E_FAIL;
  out = realm->second;
  return 0;
}

Kt::HRESULT QdRealmManager::GetChannel(int16_t realmNo, int16_t channelNo, QdChannel& out) const {
  Kt::CAutoLock lock(m_kLock);
  const auto realm = m_kRealms.find(realmNo);
  if (realm == m_kRealms.end()) return Kt::E_FAIL;
  return realm->second.GetChannel(channelNo, out);
}

bool QdRealmManager::WriteToPacket(Kt::Stream& stream, int16_t realmNo, uint8_t flags) const {
  Kt::CAutoLock lock(m_kLock);
  stream.Push(flags);
  if (realmNo == 0) {
    stream.Push(static_cast<int16_t>(m_kRealms.size()));
    for (const auto& [number, realm] : m_kRealms) realm.WriteToPacket(stream, flags);
    return true;
  }
  const auto realm = m_kRealms.find(realmNo);
  if (realm == m_kRealms.end()) {
    stream.Push(int16_t{0});
    return true;
  }
  stream.Push(int16_t{1});
  realm->second.WriteToPacket(stream, flags);
  return true;
}

bool QdRealmManager::ReadFromPacket(Kt::Stream& stream) {
  Kt::CAutoLock lock(m_kLock);
  uint8_t flags = 0;
  int16_t count = 0;
  if (!stream.Pop(flags) || !stream.Pop(count)) return false;
  if (count < 0 || static_cast<uint64_t>(count) * QdRealm::kMinWireSize > stream.RemainSize()) return false;
  for (int16_t i = 0; i < count; ++i) {
    if (!ReadRealm(stream, flags)) return false;
  }
  return true;
}

bool QdRealmManager::ReadRealm(Kt::Stream& stream, uint8_t flags) {
  const uint32_t start = stream.RdPos();
  QdRealm fresh(0, std::wstring());
  if (!fresh.ReadFromPacket(stream, flags)) return false;
  const auto found = m_kRealms.find(fresh.GetRealmNo());
  if (found == m_kRealms.end()) {
    m_kRealms.emplace(fresh.GetRealmNo(), fresh);
    return true;
  }
  stream.RdPos(start);
  return found->second.ReadFromPacket(stream, flags);
}
