#pragma once
// The open sessions of one acceptor or connector, by session GUID. Handlers
// enter and leave only through their notifications; the manager makes the
// handlers but never deletes one: a handler deletes itself after it has
// closed and notified.
#include <ace/INET_Addr.h>
#include <ace/RW_Thread_Mutex.h>

#include <cstdint>
#include <map>
#include <new>

#include "base/log/QdLogWorker_Base.h"
#include "base/memory/CAutoLock.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "base/util/CObserver.h"
#include "net/core/CoreLog.h"
#include "net/core/CoreNow.h"
#include "net/core/eNotifyCause.h"
#include "net/core/tagConnectInfo.h"
#include "net/core/tagInitCoreDesc.h"
#include "net/core/tagSessionInfo.h"

namespace Tesk {

template <class H>
class CSession_Manager : public Kt::CObserver<eNotifyCause> {
 public:
  using Handler = H;

  // The descriptor is the worker's copy; every handler is built on it.
  explicit CSession_Manager(const tagInitCoreDesc* desc) : m_pkInitDesc(desc) {}
  CSession_Manager(const CSession_Manager&) = delete;
  CSession_Manager& operator=(const CSession_Manager&) = delete;

  // Cause 2 files the handler under its session GUID, cause 3 removes it.
  void Update(Kt::CSubject<eNotifyCause>* subject, eNotifyCause cause) override {
    H* handler = static_cast<H*>(subject);
    if (cause == NOTIFY_SESSION_OPEN) AddSession(handler);
    if (cause == NOTIFY_SESSION_CLOSE) RemoveSession(handler);
  }

  // A new handler with this manager as its observer, its session key
  // stamped with the worker's GUID; null when it cannot be made.
  H* CreateHandler(const Kt::GUID& workerGuid) {
    H* handler = new (std::nothrow) H(m_pkInitDesc);
    if (handler == nullptr) return nullptr;
    handler->Attach(this);
    handler->Key.SetWorkerGuid(workerGuid);
    return handler;
  }

  bool Send(const Kt::GUID& session, const Kt::Stream& packet) {
    Kt::CAutoLock guard(m_kLock, false);
    H* handler = Find(session);
    return handler != nullptr && handler->VSend(packet, true);
  }

  bool Terminate(const Kt::GUID& session) {
    Kt::CAutoLock guard(m_kLock, false);
    H* handler = Find(session);
    return handler != nullptr && handler->VTerminate();
  }

  bool TerminateAll() {
    Kt::CAutoLock guard(m_kLock, false);
    for (auto& entry : m_kSessions) entry.second->VTerminate();
    return true;
  }

  // Terminates every session silent for more whole seconds than the limit.
  void CheckTimeout(uint32_t seconds) {
    Kt::CAutoLock guard(m_kLock, false);
    const ACE_Time_Value now = CoreNow();
    for (auto& entry : m_kSessions) {
      const ACE_Time_Value silent = now - entry.second->LastRecvTime();
      if (static_cast<int64_t>(silent.sec()) > static_cast<int64_t>(seconds)) entry.second->VTerminate();
    }
  }

  Kt::HRESULT GetSessionInfo(const Kt::GUID& session, tagSessionInfo& info) {
    Kt::CAutoLock guard(m_kLock, false);
    H* handler = Find(session);
    return handler != nullptr ? handler->GetSessionInfo(info) : Kt::E_FAIL;
  }

  void DisplayState(QdLogWorker_Base& sink, uint32_t logId) {
    Kt::CAutoLock guard(m_kLock, false);
    sink.Post(tagDebugLogMessage(logId, 2, Kt::vstring(L"Session Count [") << m_kSessions.size() << L"]"));
  }

  size_t SessionCount() {
    Kt::CAutoLock guard(m_kLock, false);
    return m_kSessions.size();
  }

  // A connect that failed: the connect callback learns it from a session
  // that is not ready and carries the request's key and address. Takes
  // ownership of the request.
  void OnConnectFailed(const ACE_INET_Addr& /*remote*/, const tagConnectInfo* request) {
    H failed;
    if (request != nullptr) {
      failed.Key.Set(request->WorkerGuid, request->SessionGuid);
      failed.SetAddr(request->Addr);
      delete request;
    }
    if (m_pkInitDesc->OnConnect != nullptr) m_pkInitDesc->OnConnect(&failed);
  }

 private:
  H* Find(const Kt::GUID& session) const {
    auto it = m_kSessions.find(session);
    return it != m_kSessions.end() ? it->second : nullptr;
  }

  // A GUID already filed keeps its first handler.
  void AddSession(H* handler) {
    Kt::CAutoLock guard(m_kLock, true);
    m_kSessions.emplace(handler->Key.SessionGuid, handler);
  }

  // The entry of the handler's GUID goes, whichever handler it holds: of two
  // sessions under one GUID, the one still open is then reachable by none.
  void RemoveSession(H* handler) {
    Kt::CAutoLock guard(m_kLock, true);
    m_kSessions.erase(handler->Key.SessionGuid);
  }

  std::map<Kt::GUID, H*> m_kSessions;
  const tagInitCoreDesc* m_pkInitDesc;
  ACE_RW_Thread_Mutex m_kLock;
};

}  // namespace Tesk
