#pragma once
// What acceptors and connectors share: a session manager of the handler
// class of their session type (M), built on the worker's descriptor copy,
// and the worker operations that reach a session through it.
#include "net/core/CWorker_Base.h"

namespace Tesk {

template <class M>
class CSessionWorker : public CWorker_Base {
 public:
  explicit CSessionWorker(const tagInitCoreDesc& desc) : CWorker_Base(desc), m_kSessionManager(&m_kInitDesc) {}

  bool VSend(const Kt::GUID& session, const Kt::Stream& packet) override {
    return m_kSessionManager.Send(session, packet);
  }
  bool VTerminate(const Kt::GUID& session) override { return m_kSessionManager.Terminate(session); }
  Kt::HRESULT VGetSessionInfo(const Kt::GUID& session, tagSessionInfo& info) override {
    return m_kSessionManager.GetSessionInfo(session, info);
  }
  size_t VSessionCount() override { return m_kSessionManager.SessionCount(); }

 protected:
  M m_kSessionManager;
};

}  // namespace Tesk
