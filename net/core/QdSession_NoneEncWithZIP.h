#pragma once
// The file-server session: after the first body of each direction, which
// travels bare, every body ends in a flag byte; bodies longer than 150 bytes
// that LZO shrinks travel compressed (u32 length, then the compressed bytes
// as a counted byte vector, then the flag byte 1).
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "net/core/CSession_Base.h"
#include "net/core/tagCorePacketHeader_FileServer.h"
#include "net/core/tagInitCoreDesc.h"

namespace Tesk {

template <class H>
class QdSession_NoneEncWithZIP;

template <>
class QdSession_NoneEncWithZIP<tagCorePacketHeader_FileServer> : public CSession_Base {
 public:
  using Header = tagCorePacketHeader_FileServer;
  static std::wstring ClassName() {
    return L"class Tesk::QdSession_NoneEncWithZIP<struct tagCorePacketHeader_FileServer>";
  }
  static constexpr size_t kCompressAbove = 150;

  bool IsKeyReady() const override { return m_bKeyReady; }
  bool CreateKeys() override {
    m_bKeyReady = true;
    return true;
  }
  bool VImprovePacket(Kt::Stream& body, Header& header);
  // E_FAIL, without a log line, for a compressed body that does not expand
  // to its announced length or announces more than the receive limit.
  Kt::HRESULT VDecodeRecved(Kt::Stream& body, const Header& header);
  Kt::HRESULT GetEncodeKey(std::vector<uint8_t>& /*block*/) override { return 0; }
  Kt::HRESULT SetEncodeKey(const std::vector<uint8_t>& /*block*/) override { return 0; }

  // The largest uncompressed length a received body may announce.
  void SetRecvBodyLimit(uint32_t limit) { m_uiRecvBodyLimit = limit; }

 protected:
  void ClearKeyReady() { m_bKeyReady = false; }

 private:
  std::atomic<bool> m_bKeyReady{false};
  bool m_bFirstSend = true;  // touched by the sending side only
  bool m_bFirstRecv = true;  // touched by the receiving side only
  uint32_t m_uiRecvBodyLimit = tagInitCoreDesc::kDefaultRecvBodyLimit;
};

}  // namespace Tesk
