/*
 * Frames file-server bodies without a cipher, compressing the longer ones. VImprovePacket ends a
 * body with a flag byte and VDecodeRecved uses that byte to decide whether to expand. Each
 * direction has its own first-body flag, as that body carries no flag byte.
 */
#include "net/core/QdSession_NoneEncWithZIP.h"

#include "base/files/LzoCompression.h"

namespace Tesk {
namespace {

constexpr uint8_t kZipPlainFlag = 0;
constexpr uint8_t kZipCompressedFlag = 1;
constexpr uint32_t kMaxPackedCount = 0x7FFFFFFF;

}  // namespace

bool QdSession_NoneEncWithZIP<tagCorePacketHeader_FileServer>::VImprovePacket(Kt::Stream& body, Header& header) {
  if (m_bFirstSend || body.IsEmpty()) {
    m_bFirstSend = false;
    header.SetBodySize(static_cast<uint32_t>(body.Size()));
    return true;
  }
  const uint32_t length = static_cast<uint32_t>(body.Size());
  std::vector<uint8_t> packed;
  // A body of exactly 150 bytes, or one LzoCompress declines, grows by the flag alone, to 151.
  if (length > kCompressAbove && Kt::LzoCompress(body.Data(), packed)) {
    body.Clear();
    body.Push(length);
    body.Push(packed);
    body.Push(kZipCompressedFlag);
    body.PosAdjust();
  } else {
    body.Push(kZipPlainFlag);
  }
  // Set last, so that the announced size counts the flag byte and any lengths added above.
  header.SetBodySize(static_cast<uint32_t>(body.Size()));
  return true;
}

Kt::HRESULT QdSession_NoneEncWithZIP<tagCorePacketHeader_FileServer>::VDecodeRecved(Kt::Stream& body,
                                                                                    const Header& /*header*/) {
  if (m_bFirstRecv || body.IsEmpty()) {
    m_bFirstRecv = false;
    return 0;
  }
  // Empty bodies have returned already, so there is a last byte to take.
  const uint8_t flag = body.Data().back();
  body.Data().pop_back();
  body.PosAdjust();
  if (flag == kZipPlainFlag) return 0;

  uint32_t length = 0;
  std::vector<uint8_t> packed;
  if (!body.Pop(length) || !body.Pop(packed, kMaxPackedCount)) return Kt::E_FAIL;
  // The announced length is held to the receive limit before a buffer of that size is allocated; a
  // few packed bytes could otherwise demand gigabytes.
  if (length == 0 || packed.empty() || length > m_uiRecvBodyLimit) return Kt::E_FAIL;
  std::vector<uint8_t> plain(length);
  if (!Kt::LzoUnCompress(packed, plain)) return Kt::E_FAIL;
  body.Data() = std::move(plain);
  body.PosAdjust();
  return 0;
}

}  // namespace Tesk
