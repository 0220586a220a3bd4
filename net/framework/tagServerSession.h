#pragma once
// An accepted peer of one server type: its identity and its session.
#include "base/net/SERVER_IDENTITY.h"

namespace Tesk {
class CSession_Base;
}

struct tagServerSession {
  SERVER_IDENTITY kIdentity;
  Tesk::CSession_Base* pkSession = nullptr;
};
