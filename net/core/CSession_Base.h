#pragma once
// A session as the core and the applications see it. The object behind it is
// the service handler of the connection; the pointer handed to a callback is
// valid only during the call.
#include <cstdint>
#include <vector>

#include "base/net/tagAddress.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "base/util/HResult.h"
#include "net/core/SESSION_KEY.h"
#include "net/core/tagSessionInfo.h"

namespace Tesk {

class CSession_Base {
 public:
  CSession_Base() = default;
  CSession_Base(const CSession_Base&) = delete;
  CSession_Base& operator=(const CSession_Base&) = delete;
  virtual ~CSession_Base() = default;

  // Frames and queues a copy of the packet; false ends the connection. The
  // flag is unused.
  virtual bool VSend(const Kt::Stream& packet, bool flag = true) = 0;
  // Closes the connection from outside; false once the session is closing.
  virtual bool VTerminate() = 0;
  virtual bool IsKeyReady() const = 0;
  virtual bool CreateKeys() = 0;
  // The 118-byte key block of an enciphered session; plain sessions do
  // nothing and answer 0.
  virtual Kt::HRESULT GetEncodeKey(std::vector<uint8_t>& block) = 0;
  virtual Kt::HRESULT SetEncodeKey(const std::vector<uint8_t>& block) = 0;
  virtual Kt::HRESULT GetSessionInfo(tagSessionInfo& info) = 0;

  void SetAddr(const tagAddress& addr) { Addr = addr; }
  void SetSessionKey(const SESSION_KEY& key) { Key = key; }
  SESSION_KEY* SessionKey() { return &Key; }

  tagAddress Addr;  // the peer, from the session's opening on
  SESSION_KEY Key;
  Kt::GUID Guid;    // not used by the core
  Kt::Stream Data;  // not used by the core
};

}  // namespace Tesk
