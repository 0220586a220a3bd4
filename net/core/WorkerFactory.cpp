#include "net/core/WorkerFactory.h"

#include <new>

#include "net/core/CAcceptor.h"
#include "net/core/CConnector.h"
#include "net/core/CSession_Manager.h"
#include "net/core/QdSession.h"
#include "net/core/QdSession_NoneEnc.h"
#include "net/core/QdSession_NoneEncWithZIP.h"
#include "net/core/Service_Handler.h"
#include "net/core/Service_Handler_NoHeader.h"
#include "net/core/Service_Handler_Quorvat.h"
#include "net/core/Service_Handler_ZV.h"
#include "net/core/SessionTypes.h"
#include "net/core/tagCorePacketHeader_JAPAN.h"
#include "net/core/tagCorePacketHeader_ServerToServer.h"
#include "net/core/tagCorePacketHeader_ZQ.h"

namespace Tesk {
namespace {

template <class M>
using AcceptorOf = CAcceptor<M>;

template <class M>
struct ConnectorOf : CConnector<M> {
  // Accepts the acceptor's arguments, so one factory makes both.
  ConnectorOf(const tagInitCoreDesc& desc, uint32_t /*bytesToRead*/) : CConnector<M>(desc) {}
};

template <template <class> class W, class H>
CWorker_Base* New(const tagInitCoreDesc& desc) {
  // Accepts carry no data with the connection.
  return new (std::nothrow) W<CSession_Manager<H>>(desc, 0);
}

template <template <class> class W>
CWorker_Base* CreateWorker(const tagInitCoreDesc& desc) {
  switch (desc.SessionType) {
    case SESSION_TYPE_ZV:
      return New<W, Service_Handler_ZV<QdSession_NoneEnc<tagCorePacketHeader_ZV>>>(desc);
    case SESSION_TYPE_SERVER_TO_SERVER:
      return New<W, Service_Handler<QdSession_NoneEnc<tagCorePacketHeader_ServerToServer>>>(desc);
    case SESSION_TYPE_FILE_SERVER:
      return New<W, Service_Handler<QdSession_NoneEncWithZIP<tagCorePacketHeader_FileServer>>>(desc);
    case SESSION_TYPE_ZQ:
      return New<W, Service_Handler<QdSession_NoneEnc<tagCorePacketHeader_ZQ>>>(desc);
    case SESSION_TYPE_NO_HEADER:
      return New<W, Service_Handler_NoHeader<QdSession_NoneEnc<tagCorePacketHeader_NoHeader>>>(desc);
    case SESSION_TYPE_JAPAN:
      return New<W, Service_Handler<QdSession_NoneEnc<tagCorePacketHeader_JAPAN>>>(desc);
    case SESSION_TYPE_QUORVAT:
      return New<W, Service_Handler_Quorvat<QdSession_NoneEnc<tagCorePacketHeader_QUORVAT>>>(desc);
    default:
      return New<W, Service_Handler<QdSession<tagCorePacketHeader>>>(desc);
  }
}

}  // namespace

CWorker_Base* CreateAcceptor(const tagInitCoreDesc& desc) { return CreateWorker<AcceptorOf>(desc); }

CWorker_Base* CreateConnector(const tagInitCoreDesc& desc) { return CreateWorker<ConnectorOf>(desc); }

}  // namespace Tesk
