#pragma once
// The plain sessions: the body is the application's packet, framed by the
// header H alone.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "net/core/CSession_Base.h"

namespace Tesk {

template <class H>
class QdSession_NoneEnc : public CSession_Base {
 public:
  using Header = H;
  static std::wstring ClassName() { return L"class Tesk::QdSession_NoneEnc<" + std::wstring(H::kName) + L">"; }

  bool IsKeyReady() const override { return m_bKeyReady; }
  bool CreateKeys() override {
    m_bKeyReady = true;
    return true;
  }
  bool VImprovePacket(Kt::Stream& body, Header& header) {
    header.SetBodySize(static_cast<uint32_t>(body.Size()));
    return true;
  }
  Kt::HRESULT VDecodeRecved(Kt::Stream& /*body*/, const Header& /*header*/) { return 0; }
  Kt::HRESULT GetEncodeKey(std::vector<uint8_t>& /*block*/) override { return 0; }
  Kt::HRESULT SetEncodeKey(const std::vector<uint8_t>& /*block*/) override { return 0; }

 protected:
  void ClearKeyReady() { m_bKeyReady = false; }

 private:
  std::atomic<bool> m_bKeyReady{false};
};

}  // namespace Tesk
