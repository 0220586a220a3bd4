#pragma once
// The enciphered session (session type 0): every body is padded, compressed
// when that pays, checksummed and enciphered with a cipher state per
// direction, behind the 8-byte disguised header. The first body of each
// direction travels in plain; the peers swap cipher states through the
// 118-byte key block of GetEncodeKey / SetEncodeKey.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "base/cipher/CPacketCipher.h"
#include "net/core/CSession_Base.h"
#include "net/core/tagCorePacketHeader.h"

namespace Tesk {

template <class H>
class QdSession;

template <>
class QdSession<tagCorePacketHeader> : public CSession_Base {
 public:
  using Header = tagCorePacketHeader;
  static std::wstring ClassName() { return L"class Tesk::QdSession<struct tagCorePacketHeader>"; }
  static constexpr size_t kKeyBlockSize = 2 * CPacketCipher::kKeyBlockSize;
  // Bodies longer than this (after the pad) are offered to compression.
  static constexpr size_t kCompressAbove = 140;
  static constexpr uint32_t kMaxBodyField = 0x1FFFF;

  bool IsKeyReady() const override { return m_bKeyReady; }
  // Fresh keys for both directions.
  bool CreateKeys() override;
  // Turns a copy of the application's packet into the wire body and fills
  // the header. False, header untouched, for a packet too large to frame.
  bool VImprovePacket(Kt::Stream& body, Header& header);
  // Restores the application's packet from one received body; E_FAIL for a
  // body that fails its checks, which ends the session.
  Kt::HRESULT VDecodeRecved(Kt::Stream& body, const Header& header);
  // Bytes 0-58 the send cipher, 59-117 the receive cipher.
  Kt::HRESULT GetEncodeKey(std::vector<uint8_t>& block) override;
  // Imports a peer's block crosswise: its send cipher becomes our receive
  // cipher and the other way round.
  Kt::HRESULT SetEncodeKey(const std::vector<uint8_t>& block) override;

 protected:
  // The session is shutting down: it is terminated once.
  void ClearKeyReady() { m_bKeyReady = false; }

 private:
  Kt::HRESULT DecodeFailed(int line, const wchar_t* message, size_t size);
  Kt::HRESULT Uncompress(Kt::Stream& body, const Header& header);

  CPacketCipher m_kSendCipher;
  CPacketCipher m_kRecvCipher;
  std::atomic<bool> m_bKeyReady{false};
  bool m_bFirstSend = true;  // touched by the sending side only
  bool m_bFirstRecv = true;  // touched by the receiving side only
};

}  // namespace Tesk
