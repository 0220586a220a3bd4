#pragma once
// The acceptor and connector classes of each session type.
#include "net/core/CWorker_Base.h"

namespace Tesk {

// Null when the worker cannot be made. Session types outside 1 to 7 give
// the enciphered kind's worker.
CWorker_Base* CreateAcceptor(const tagInitCoreDesc& desc);
CWorker_Base* CreateConnector(const tagInitCoreDesc& desc);

}  // namespace Tesk
