#pragma once
// A session of another server as the process configuration sees it: it
// keeps what was sent to it, whether it was ended, and takes or refuses a
// key block.
#include <cstdint>
#include <vector>

#include "base/text/Stream.h"
#include "net/core/CSession_Base.h"

namespace frameworktest {

class FakeServerSession : public Tesk::CSession_Base {
 public:
  explicit FakeServerSession(const char* ip = "10.0.0.1", uint16_t port = 7000) {
    Addr.Set(ip, port);
    Key.Set(Kt::GUID::Create(), Kt::GUID::Create());
  }

  bool VSend(const Kt::Stream& packet, bool /*flag*/) override {
    sent.emplace_back(packet.Data().begin(), packet.Data().begin() + packet.WrPos());
    return true;
  }
  bool VTerminate() override {
    ++terminated;
    return true;
  }
  bool IsKeyReady() const override { return true; }
  bool CreateKeys() override { return true; }
  Kt::HRESULT GetEncodeKey(std::vector<uint8_t>& block) override {
    block.assign(118, 0);
    return Kt::S_OK;
  }
  Kt::HRESULT SetEncodeKey(const std::vector<uint8_t>& block) override {
    importedKey = block;
    return acceptsKey && block.size() == 118 ? Kt::S_OK : Kt::E_FAIL;
  }
  Kt::HRESULT GetSessionInfo(Tesk::tagSessionInfo& /*info*/) override { return Kt::S_OK; }

  bool acceptsKey = true;
  std::vector<uint8_t> importedKey;
  std::vector<std::vector<uint8_t>> sent;
  int terminated = 0;
};

}  // namespace frameworktest
