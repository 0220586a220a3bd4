#pragma once
// An acceptor or a connector as the core centre sees it. The worker keeps its
// own copy of its registration descriptor for its whole life; its session
// manager and handlers read the callbacks and limits from that copy.
#include <cstddef>
#include <cstdint>

#include "base/net/tagAddress.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "base/util/HResult.h"
#include "net/core/tagConnectInfo.h"
#include "net/core/tagInitCoreDesc.h"
#include "net/core/tagSessionInfo.h"

class QdLogWorker_Base;

namespace Tesk {

class CWorker_Base {
 public:
  explicit CWorker_Base(const tagInitCoreDesc& desc) : m_kInitDesc(desc) {}
  CWorker_Base(const CWorker_Base&) = delete;
  CWorker_Base& operator=(const CWorker_Base&) = delete;
  virtual ~CWorker_Base() = default;

  // The addresses and the flag byte are the acceptor's bind address, NAT
  // address and initial accepting flag; connectors ignore them.
  virtual bool VInit(const Kt::GUID& workerGuid, const tagAddress& bindAddr, const tagAddress& natAddr,
                     uint8_t flag) = 0;
  // Terminates every session and stops accepting or connecting.
  virtual bool VClose() = 0;
  virtual bool VSend(const Kt::GUID& session, const Kt::Stream& packet) = 0;
  virtual bool VTerminate(const Kt::GUID& session) = 0;
  // Connectors: starts a connect; the worker owns the request from here on.
  virtual void VConnect(const tagAddress& addr, tagConnectInfo* request) = 0;
  // Acceptors: starts listening. Connectors: false.
  virtual bool VOpen() = 0;
  virtual Kt::HRESULT VGetSessionInfo(const Kt::GUID& session, tagSessionInfo& info) = 0;
  virtual void VDisplayState(QdLogWorker_Base& sink, uint32_t logId) = 0;
  // What Close waits for: the sessions not yet closed and, for a
  // connector, the connects not yet completed.
  virtual size_t VSessionCount() = 0;
  // Acceptors: the address the listening socket is bound to, which tells the
  // port the system chose for a bind address with port 0. Connectors: false.
  virtual bool VGetListenAddr(tagAddress& addr) = 0;

  void SetWorkerGuid(const Kt::GUID& guid) { m_kWorkerGuid = guid; }
  const Kt::GUID& GetWorkerGuid() const { return m_kWorkerGuid; }
  const tagInitCoreDesc& GetInitDesc() const { return m_kInitDesc; }

 protected:
  tagInitCoreDesc m_kInitDesc;
  Kt::GUID m_kWorkerGuid;
};

}  // namespace Tesk
