// The server table: the server list read from the centre server, written
// back by realm, looked up, and the connection slots derived from it.
#include "base/log/InfoLogGroups.h"
#include "base/memory/CAutoLock.h"
#include "base/text/Stream.h"
#include "net/framework/CProcessConfig.h"

namespace {

// Key, record identity, two empty texts and four addresses.
constexpr uint64_t kMinServerEntryBytes = 8 + TBL_SERVERLIST::kMinWireSize;
constexpr char kReadServerListName[] = "CProcessConfig::Locked_Read_ServerList";

// Entries read before a failure stay; a repeated key keeps the first entry.
void ReadServerTableBlock(Kt::Stream& stream, CProcessConfig::CONT_SERVER_TABLE& table) {
  uint32_t count = 0;
  if (!stream.PopCount(count, kMinServerEntryBytes)) return;
  for (uint32_t i = 0; i < count; ++i) {
    SERVER_IDENTITY key;
    TBL_SERVERLIST info;
    if (!stream.Pop(key) || !info.ReadFromPacket(stream)) return;
    table.emplace(key, info);
  }
}

void ReadAuxBlock(Kt::Stream& stream, CProcessConfig::CONT_AUX_SET& set) {
  uint32_t count = 0;
  if (!stream.PopCount(count, sizeof(tagServerAuxEntry))) return;
  for (uint32_t i = 0; i < count; ++i) {
    tagServerAuxEntry entry;
    if (!stream.Pop(entry)) return;
    set.insert(entry);
  }
}

bool InRealm(int16_t entryRealm, int16_t realm) { return realm == 0 || entryRealm == 0 || entryRealm == realm; }

// The count first, overwritten with the number of entries actually written.
template <typename Container, typename WriteEntry>
void WriteCountedBlock(Kt::Stream& stream, const Container& entries, WriteEntry write) {
  const size_t countAt = stream.Size();
  uint32_t count = 0;
  stream.Push(count);
  for (const auto& entry : entries) count += write(entry) ? 1 : 0;
  stream.ModifyData(countAt, &count, sizeof(count));
}

}  // namespace

Kt::HRESULT CProcessConfig::Locked_Read_ServerList(Kt::Stream& stream) {
  Kt::CAutoLock guard(m_kLock, true);
  if (!m_kServerTable.empty()) {
    CONT_SERVER_TABLE table;
    CONT_AUX_SET first;
    CONT_AUX_SET second;
    ReadServerTableBlock(stream, table);
    ReadAuxBlock(stream, first);
    ReadAuxBlock(stream, second);
    Kt::PostLogText(Kt::kInfoLogId, 5,
                    Kt::FunctionLine(kReadServerListName, __LINE__, L"Server information received : Yet"));
    return Kt::S_FALSE;
  }
  ReadServerTableBlock(stream, m_kServerTable);
  ReadAuxBlock(stream, m_kAuxSet1);
  ReadAuxBlock(stream, m_kAuxSet2);
  Kt::PostLogText(Kt::kInfoLogId, 6,
                  Kt::FunctionLine(kReadServerListName, __LINE__,
                                   L"Server information received : server_num[" +
                                       std::to_wstring(m_kServerTable.size()) + L"]"));
  if (m_kServerTable.empty()) {
    Kt::PostVerifyInfoGroup(5, Kt::FunctionLine(kReadServerListName, __LINE__,
                                                L"Server information received : but server_num is ZERO"));
    return Kt::E_FAIL;
  }
  AddConnectSlots();
  SetLogServer();
  return Kt::S_OK;
}

// The public centre's address and the switch and login slots.
void CProcessConfig::AddConnectSlots() {
  bool publicCenterFound = false;
  for (const auto& [key, info] : m_kServerTable) {
    const SERVER_IDENTITY& server = info.kIdentity;
    if (server.nServerType == kCenter && !publicCenterFound && server.nRealm == m_kIdentity.nRealm &&
        server.nChannel == 0) {
      m_kPublicCenterAddr = info.kAddr2;
      publicCenterFound = true;
    }
    if (server.nServerType == kSwitch && server.nRealm == m_kIdentity.nRealm &&
        (m_kIdentity.nChannel == 0 || server.nChannel == m_kIdentity.nChannel)) {
      tagConnectSlot slot;
      slot.kSessionKey.SetWorkerGuid(m_kSwitchConnectorGuid);
      m_kSwitchSlots.emplace(info.kAddr2, slot);
    }
    if (server.nServerType == kLogin) {
      tagConnectSlot slot;
      slot.kSessionKey.SetWorkerGuid(m_kLoginConnectorGuid);
      m_kLoginSlots.emplace(info.kAddr2, slot);
    }
  }
}

void CProcessConfig::SetLogServer() {
  for (const auto& [key, info] : m_kServerTable) {
    const SERVER_IDENTITY& server = info.kIdentity;
    if (server.nServerType != kLog || server.nRealm != m_kIdentity.nRealm) continue;
    if (server.nChannel != 0) {
      Kt::PostVerifyInfoGroup(1, Kt::FunctionLine("CProcessConfig::SetLogServer", __LINE__,
                                                  L"Log server Set No Channel"));
      continue;
    }
    tagConnectSlot slot;
    slot.kSessionKey.SetWorkerGuid(m_kLogConnectorGuid);
    m_kLogSlots.emplace(Tesk::tagAddress(info.kAddr1.IPText(), info.kAddr1.Port), slot);
  }
  if (m_kLogSlots.size() > 1) {
    Kt::PostVerifyInfoGroup(1, Kt::FunctionLine("CProcessConfig::SetLogServer", __LINE__,
                                                L"Log server Must Single at Realm"));
  }
}

void CProcessConfig::Locked_SetLogServer() {
  Kt::CAutoLock guard(m_kLock, true);
  SetLogServer();
}

bool CProcessConfig::Locked_Write_ServerList(Kt::Stream& stream, int16_t realm) const {
  Kt::CAutoLock guard(m_kLock, false);
  WriteCountedBlock(stream, m_kServerTable, [&](const CONT_SERVER_TABLE::value_type& entry) {
    if (!InRealm(entry.first.nRealm, realm)) return false;
    stream.Push(entry.first);
    entry.second.WriteToPacket(stream);
    return true;
  });
  for (const CONT_AUX_SET* set : {&m_kAuxSet1, &m_kAuxSet2}) {
    WriteCountedBlock(stream, *set, [&](const tagServerAuxEntry& entry) {
      if (!InRealm(entry.nRealm, realm)) return false;
      stream.Push(entry);
      return true;
    });
  }
  return true;
}

bool CProcessConfig::Locked_AddServerInfo(const TBL_SERVERLIST& info) {
  Kt::CAutoLock guard(m_kLock, true);
  return m_kServerTable.emplace(info.kIdentity, info).second;
}

Kt::HRESULT CProcessConfig::Locked_AddAuxEntry1(const tagServerAuxEntry& entry) {
  Kt::CAutoLock guard(m_kLock, true);
  return m_kAuxSet1.insert(entry).second ? Kt::S_OK : Kt::E_FAIL;
}

Kt::HRESULT CProcessConfig::Locked_AddAuxEntry2(const tagServerAuxEntry& entry) {
  Kt::CAutoLock guard(m_kLock, true);
  return m_kAuxSet2.insert(entry).second ? Kt::S_OK : Kt::E_FAIL;
}

Kt::HRESULT CProcessConfig::Locked_GetAuxSets(CONT_AUX_SET* first, CONT_AUX_SET* second) const {
  Kt::CAutoLock guard(m_kLock, false);
  if (first != nullptr) *first = m_kAuxSet1;
  if (second != nullptr) *second = m_kAuxSet2;
  return Kt::S_OK;
}

Kt::HRESULT CProcessConfig::GetServerList(int16_t type, CONT_SERVER_TABLE& out) const {
  out.clear();
  if (type == 0) {
    out = m_kServerTable;
    return Kt::S_OK;
  }
  for (const auto& entry : m_kServerTable) {
    if (entry.second.kIdentity.nServerType == type) out.insert(entry);
  }
  return out.empty() ? Kt::E_FAIL : Kt::S_OK;
}

Kt::HRESULT CProcessConfig::Locked_GetServerList(int16_t type, CONT_SERVER_TABLE& out) const {
  Kt::CAutoLock guard(m_kLock, false);
  return GetServerList(type, out);
}

Kt::HRESULT CProcessConfig::GetServerInfo(const SERVER_IDENTITY& identity, TBL_SERVERLIST& out) const {
  const auto found = m_kServerTable.find(identity);
  if (found == m_kServerTable.end()) return Kt::E_FAIL;
  out = found->second;
  return Kt::S_OK;
}

Kt::HRESULT CProcessConfig::Locked_GetServerInfo(const SERVER_IDENTITY& identity, TBL_SERVERLIST& out) const {
  Kt::CAutoLock guard(m_kLock, false);
  return GetServerInfo(identity, out);
}

Kt::HRESULT CProcessConfig::Locked_GetServerIdentityList(int16_t realm, int16_t channel, int16_t type,
                                                         std::vector<SERVER_IDENTITY>& out) const {
  Kt::CAutoLock guard(m_kLock, false);
  for (const auto& entry : m_kServerTable) {
    const SERVER_IDENTITY& server = entry.second.kIdentity;
    if (server.nRealm == realm && (channel == -1 || server.nChannel == channel) && server.nServerType == type) {
      out.push_back(server);
    }
  }
  return out.empty() ? Kt::E_FAIL : Kt::S_OK;
}

Kt::HRESULT CProcessConfig::Locked_SetServerState(const SERVER_IDENTITY& identity, uint32_t state) {
  Kt::CAutoLock guard(m_kLock, true);
  const auto found = m_kServerTable.find(identity);
  if (found == m_kServerTable.end()) return Kt::E_FAIL;
  found->second.dwState = state;
  return Kt::S_OK;
}
