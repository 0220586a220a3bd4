// Sessions to the other servers: connecting the slots, the key exchange and
// greeting, attaching and detaching sessions, and sending.
#include "base/log/InfoLogGroups.h"
#include "base/memory/CAutoLock.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "base/util/Random.h"
#include "net/core/CCoreCenter.h"
#include "net/core/CSession_Base.h"
#include "net/core/tagSessionInfo.h"
#include "net/framework/CProcessConfig.h"

namespace {

constexpr wchar_t kSentVersionText[] = L"10.04.06.1";
constexpr wchar_t kOlderVersionText[] = L"10.02.28.2";
constexpr char kGreetingName[] = "CProcessConfig::Locked_OnGreetingServer";
constexpr uint32_t kSessionStateLogId = 5;

// One warning line to the info log and then to the caution log.
void PostGreetingWarning(int line, const std::wstring& text) {
  const std::wstring record = Kt::FunctionLine(kGreetingName, line, text);
  Kt::PostLogText(Kt::kInfoLogId, 0, record);
  Kt::PostLogText(Kt::kCautionLogId, 0, record);
}

std::wstring ServerAtText(int16_t serverNo, int16_t type, const Tesk::CSession_Base& session) {
  return L"No[" + std::to_wstring(serverNo) + L"] Type[" + std::to_wstring(type) + L"] ADDR[" +
         UNI(session.Addr.Text()) + L"]";
}

bool RemoveSessionFrom(CProcessConfig::CONT_SERVER_SESSION& list, const Tesk::CSession_Base* session) {
  const size_t before = list.size();
  list.remove_if([session](const tagServerSession& element) { return element.pkSession == session; });
  return list.size() != before;
}

}  // namespace

bool CProcessConfig::ConnectSlot(const Tesk::tagAddress& addr, tagConnectSlot& slot) {
  return m_pkCore != nullptr && m_pkCore->Connect(addr, slot.kSessionKey, slot.kConnectGuid);
}

bool CProcessConfig::ConnectFixedSlot(const char* function, const Tesk::tagAddress& addr, tagConnectSlot& slot) {
  if (!addr.IsValid()) {
    Kt::PostVerifyInfoGroup(
        4, Kt::FunctionLine(function, __LINE__, L"Address[" + UNI(addr.Text()) + L"] is invalid"));
    return false;
  }
  return slot.kConnectGuid.IsNull() && ConnectSlot(addr, slot);
}

bool CProcessConfig::Locked_ConnectImmigration() {
  Kt::CAutoLock guard(m_kLock, true);
  return ConnectFixedSlot("CProcessConfig::Locked_ConnectImmigration", m_kImmAddr, m_kImmigrationSlot);
}

bool CProcessConfig::Locked_ConnectContents() {
  Kt::CAutoLock guard(m_kLock, true);
  return ConnectFixedSlot("CProcessConfig::Locked_ConnectContents", m_kContentsAddr, m_kContentsSlot);
}

bool CProcessConfig::Locked_ConnectCenter() {
  Kt::CAutoLock guard(m_kLock, true);
  return ConnectFixedSlot("CProcessConfig::Locked_ConnectCenter", m_kCenterAddr, m_kCenterSlot);
}

bool CProcessConfig::Locked_ConnectPublicCenter() {
  Kt::CAutoLock guard(m_kLock, true);
  constexpr char kName[] = "CProcessConfig::Locked_ConnectPublicCenter";
  if (IsPublicChannel()) {
    Kt::PostVerifyInfoGroup(0, Kt::FunctionLine(kName, __LINE__, L"Error Call Public Channel"));
    return false;
  }
  return ConnectFixedSlot(kName, m_kPublicCenterAddr, m_kPublicCenterSlot);
}

bool CProcessConfig::ConnectIdleSlots(CONT_CONNECT_SLOT& slots) {
  if (slots.empty()) return false;
  for (auto& [addr, slot] : slots) {
    if (slot.kConnectGuid.IsNull()) ConnectSlot(addr, slot);
  }
  return true;
}

bool CProcessConfig::Locked_ConnectSwitch() {
  Kt::CAutoLock guard(m_kLock, true);
  return ConnectIdleSlots(m_kSwitchSlots);
}

bool CProcessConfig::Locked_ConnectLogin() {
  Kt::CAutoLock guard(m_kLock, true);
  return ConnectIdleSlots(m_kLoginSlots);
}

bool CProcessConfig::Locked_ConnectLog() {
  Kt::CAutoLock guard(m_kLock, true);
  if (m_kLogSlots.empty()) return false;
  if (m_kLogSlots.size() == 1) {
    auto& [addr, slot] = *m_kLogSlots.begin();
    if (slot.kConnectGuid.IsNull()) ConnectSlot(addr, slot);
    return true;
  }
  for (size_t i = 0; i < m_kLogSlots.size(); ++i) {
    Kt::PostVerifyInfoGroup(0, Kt::FunctionLine("CProcessConfig::Locked_ConnectLog", __LINE__,
                                                L"Incorrect Log Server Count[" +
                                                    std::to_wstring(m_kLogSlots.size()) + L"]"));
  }
  return true;
}

Kt::HRESULT CProcessConfig::Recv_PT_A_ENCRYPT_KEY(Tesk::CSession_Base* session, Kt::Stream& stream) const {
  if (session == nullptr) return Kt::E_FAIL;
  std::vector<uint8_t> block;
  const bool readable = stream.Pop(block, Kt::Stream::kMaxCount);
  if (readable && session->SetEncodeKey(block) == Kt::S_OK) {
    SendGreeting(session, nullptr);
    return Kt::S_OK;
  }
  // Only a key block the session refused ends it; an unreadable packet
  // leaves the session as it was.
  const int reason = readable ? 2 : 1;
  if (readable) session->VTerminate();
  Kt::PostVerifyInfoGroup(0, Kt::FunctionLine("CProcessConfig::Recv_PT_A_ENCRYPT_KEY", __LINE__,
                                              L"Incoreect EncodeKey Session Terminate Error[" +
                                                  std::to_wstring(reason) + L"]"));
  return Kt::E_FAIL;
}

void CProcessConfig::SendGreeting(Tesk::CSession_Base* session, const SERVER_IDENTITY* identity) const {
  if (session == nullptr) return;
  Kt::Stream packet(kGreetingPacket);
  packet.Push(identity != nullptr ? *identity : m_kIdentity);
  packet.Push(std::wstring(kSentVersionText));
  session->VSend(packet, true);
}

bool CProcessConfig::CheckVersionText(const std::wstring& text, bool older) {
  return text == (older ? kOlderVersionText : kSentVersionText);
}

Kt::HRESULT CProcessConfig::Locked_OnGreetingServer(const SERVER_IDENTITY& identity, Tesk::CSession_Base* session) {
  Kt::CAutoLock guard(m_kLock, true);
  if (session == nullptr) {
    PostGreetingWarning(__LINE__, L"\tWARNING.....Session is NULL");
    return Kt::E_FAIL;
  }
  const auto found = m_kServerTable.find(identity);
  if (found != m_kServerTable.end()) {
    TBL_SERVERLIST& record = found->second;
    if (record.pkSession != nullptr) {
      PostGreetingWarning(__LINE__, L"\tWARNING..... Already Connected Server " +
                                        ServerAtText(record.kIdentity.nServerNo, record.kIdentity.nServerType,
                                                     *session));
      return Kt::E_FAIL;
    }
    record.pkSession = session;
  } else if (m_kIdentity.nServerType != kConsent) {
    PostGreetingWarning(__LINE__, L"\tWARNING..... Incorrect Server Identity " +
                                      ServerAtText(identity.nServerNo, identity.nServerType, *session));
    return Kt::E_FAIL;
  }
  if (CONT_SERVER_SESSION* list = SessionListOf(identity.nServerType)) list->push_back({identity, session});
  return Kt::S_OK;
}

Kt::HRESULT CProcessConfig::Locked_OnDisconnectServer(Tesk::CSession_Base* session, SERVER_IDENTITY* identity) {
  Kt::CAutoLock guard(m_kLock, true);
  if (session == nullptr) return Kt::E_FAIL;
  const Tesk::SESSION_KEY key = session->Key;
  for (tagConnectSlot* slot : {&m_kImmigrationSlot, &m_kContentsSlot, &m_kCenterSlot, &m_kPublicCenterSlot}) {
    ClearSession(key, *slot);
  }
  // A consent server also lists peers outside its table: every process
  // looks everywhere, so no closed session stays behind. Only the consent
  // path reports success; the others answer E_FAIL whatever they detached.
  DetachFromTable(session, identity);
  DetachFromSessionLists(session);
  for (CONT_CONNECT_SLOT* slots : {&m_kSwitchSlots, &m_kLoginSlots, &m_kLogSlots}) {
    for (auto& entry : *slots) ClearSession(key, entry.second);
  }
  return m_kIdentity.nServerType == kConsent ? Kt::S_OK : Kt::E_FAIL;
}

void CProcessConfig::DetachFromTable(Tesk::CSession_Base* session, SERVER_IDENTITY* identity) {
  for (auto& entry : m_kServerTable) {
    TBL_SERVERLIST& record = entry.second;
    if (record.pkSession != session) continue;
    record.pkSession = nullptr;
    record.dwState = 0;
    if (identity != nullptr) *identity = record.kIdentity;
    const SERVER_IDENTITY& server = record.kIdentity;
    Kt::PostLogText(Kt::kInfoLogId, 6,
                    Kt::FunctionLine("CProcessConfig::Locked_OnDisconnectServer", __LINE__,
                                     L"ServerSession Clear Realm[" + std::to_wstring(server.nRealm) + L"] Channel[" +
                                         std::to_wstring(server.nChannel) + L"] ServerNo[" +
                                         std::to_wstring(server.nServerNo) + L"] ServerType[" +
                                         std::to_wstring(server.nServerType) + L"]"));
  }
}

void CProcessConfig::DetachFromSessionLists(Tesk::CSession_Base* session) {
  for (CONT_SERVER_SESSION* list :
       {&m_kSwitchSessions, &m_kMapSessions, &m_kCenterSessions, &m_kConsentSessions, &m_kImmigrationSessions}) {
    RemoveSessionFrom(*list, session);
  }
}

Kt::HRESULT CProcessConfig::Locked_SetSwitchSessionKey(Tesk::CSession_Base* session) {
  Kt::CAutoLock guard(m_kLock, true);
  if (session == nullptr) return Kt::E_FAIL;
  const auto found = m_kSwitchSlots.find(session->Addr);
  if (found == m_kSwitchSlots.end()) return Kt::E_FAIL;
  found->second.kSessionKey = session->Key;
  return Kt::S_OK;
}

bool CProcessConfig::Locked_SendToServer(const SERVER_IDENTITY& identity, const Kt::Stream& stream) const {
  Kt::CAutoLock guard(m_kLock, false);
  const auto found = m_kServerTable.find(identity);
  if (found == m_kServerTable.end() || found->second.pkSession == nullptr) return false;
  found->second.pkSession->VSend(stream, true);
  return true;
}

bool CProcessConfig::Locked_SendToServerType(int16_t type, const Kt::Stream& stream, bool oneAtRandom) const {
  Kt::CAutoLock guard(m_kLock, false);
  const CONT_SERVER_SESSION* list = SessionListOf(type);
  if (list == nullptr || !oneAtRandom) {
    SendToEveryServerOfType(type, stream);
    return true;
  }
  if (list->empty()) return false;
  auto chosen = list->begin();
  std::advance(chosen, Kt::RandomBelow(static_cast<int32_t>(list->size())));
  return chosen->pkSession->VSend(stream, true);
}

size_t CProcessConfig::Locked_SendToEveryServerOfType(int16_t type, const Kt::Stream& stream) const {
  Kt::CAutoLock guard(m_kLock, false);
  return SendToEveryServerOfType(type, stream);
}

size_t CProcessConfig::SendToEveryServerOfType(int16_t type, const Kt::Stream& stream) const {
  size_t sent = 0;
  if (const CONT_SERVER_SESSION* list = SessionListOf(type)) {
    for (const tagServerSession& element : *list) {
      element.pkSession->VSend(stream, true);
      ++sent;
    }
    return sent;
  }
  for (const auto& entry : m_kServerTable) {
    const TBL_SERVERLIST& record = entry.second;
    if (record.pkSession == nullptr || (type != 0 && record.kIdentity.nServerType != type)) continue;
    record.pkSession->VSend(stream, true);
    ++sent;
  }
  return sent;
}

bool CProcessConfig::Locked_SendToChannel(int16_t type, const Kt::Stream& stream, int16_t channel,
                                          bool withPublicChannel) const {
  Kt::CAutoLock guard(m_kLock, false);
  if (channel < 0) {
    SendToEveryServerOfType(type, stream);
    return true;
  }
  if (const CONT_SERVER_SESSION* list = SessionListOf(type)) {
    // A listed peer is of the list's type, on the public channel as well.
    for (const tagServerSession& element : *list) {
      const int16_t peerChannel = element.kIdentity.nChannel;
      if (peerChannel == channel || (withPublicChannel && peerChannel == 0)) element.pkSession->VSend(stream, true);
    }
    return true;
  }
  for (const auto& entry : m_kServerTable) {
    const TBL_SERVERLIST& record = entry.second;
    if (record.pkSession == nullptr || record.kIdentity.nChannel != channel) continue;
    if (type == 0 || record.kIdentity.nServerType == type) record.pkSession->VSend(stream, true);
  }
  return true;
}

bool CProcessConfig::Locked_SendToContents(int16_t realm, const Kt::Stream& stream) const {
  Kt::CAutoLock guard(m_kLock, false);
  bool sent = false;
  for (const auto& entry : m_kServerTable) {
    const TBL_SERVERLIST& record = entry.second;
    if (record.kIdentity.nServerType != kContents || record.pkSession == nullptr) continue;
    if (realm != 0 && record.kIdentity.nRealm != realm) continue;
    record.pkSession->VSend(stream, true);
    sent = true;
    if (realm != 0) break;
  }
  return sent;
}

bool CProcessConfig::Locked_SendToConsentServer(const Kt::Stream& stream) const {
  Kt::CAutoLock guard(m_kLock, false);
  for (const tagServerSession& element : m_kConsentSessions) element.pkSession->VSend(stream, true);
  if (!m_kConsentSessions.empty()) return true;
  Kt::PostLogText(Kt::kInfoLogId, 5, Kt::FunctionLine("CProcessConfig::Locked_SendToConsentServer", __LINE__,
                                                      L"cannot find ConsentServer Session..."));
  return false;
}

void CProcessConfig::Locked_DisplaySessionState() const {
  Kt::CAutoLock guard(m_kLock, false);
  Kt::PostLogText(kSessionStateLogId, 1, L"============== Session State ==============");
  for (const auto& entry : m_kServerTable) {
    const TBL_SERVERLIST& record = entry.second;
    Tesk::tagSessionInfo info;
    if (record.pkSession == nullptr || m_pkCore == nullptr ||
        m_pkCore->GetSessionInfo(record.pkSession->Key, info) != Kt::S_OK) {
      continue;
    }
    Kt::PostLogText(kSessionStateLogId, 1,
                    L"ServerNo[" + std::to_wstring(record.kIdentity.nServerNo) + L"], Bytes[" +
                        std::to_wstring(info.uiQueueBytes) + L"], Length[" + std::to_wstring(info.uiQueueLength) +
                        L"], Count[" + std::to_wstring(info.uiQueueCount) + L"]");
  }
  Kt::PostLogText(kSessionStateLogId, 1, L"=======================================");
}
