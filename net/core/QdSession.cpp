/*
 * Turns an application packet into a wire body and back. Sending appends a random pad and a flag
 * byte, compresses where possible, takes a checksum, enciphers in place and fills the header;
 * receiving undoes this in reverse and rejects the body at the first check that fails. The first
 * body of each direction skips the cipher, tracked by one flag per side, so both peers must agree
 * on which body came first.
 */
#include "net/core/QdSession.h"

#include <array>
#include <string>

#include "base/files/LzoCompression.h"
#include "base/util/Random.h"
#include "base/cipher/BlockChecksum.h"
#include "base/cipher/CipherModes.h"
#include "net/core/CoreLog.h"

namespace Tesk {
namespace {

constexpr wchar_t kImproveName[] = L"Tesk::QdSession<struct tagCorePacketHeader>::VImprovePacket";
constexpr wchar_t kDecodeName[] = L"Tesk::QdSession<struct tagCorePacketHeader>::VDecodeRecved";

constexpr uint8_t kPlainFlag = 0;
constexpr uint8_t kCompressedFlag = 1;
constexpr uint32_t kPadOffsets = 8;
constexpr int32_t kMinPad = 4;
constexpr int32_t kMaxPad = 15;

// Filled once with random bytes; slices of it pad the bodies. The shared
// generator takes its own lock, so sessions may draw from any thread.
const std::array<uint8_t, 40>& PadTable() {
  // The language runs this initialisation once even when threads race for it; afterwards the table
  // is only read.
  static const std::array<uint8_t, 40> table = [] {
    std::array<uint8_t, 40> bytes{};
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(Kt::RandomBelow(256));
    return bytes;
  }();
  return table;
}

void DrawPad(uint8_t& offset, uint8_t& length) {
  // The table must cover the largest offset plus the longest pad: offset 7 with 15 bytes ends at
  // 22 of 40.
  offset = static_cast<uint8_t>(Kt::RandomBelow(kPadOffsets));
  length = static_cast<uint8_t>(Kt::RandomInRange(kMaxPad, kMinPad));
}

void Compress(Kt::Stream& body) {
  std::vector<uint8_t> packed;
  const uint32_t length = static_cast<uint32_t>(body.Size());
  // A compressed body is the plain length, the packed length, the packed bytes and the flag: 200
  // bytes packed to 120 travel as 4 + 4 + 120 + 1 = 129. The flag goes last in both forms, so the
  // receiver can strip it before knowing which form it has.
  if (length > QdSession<tagCorePacketHeader>::kCompressAbove && Kt::LzoCompress(body.Data(), packed)) {
    body.Clear();
    body.Push(length);
    body.Push(static_cast<uint32_t>(packed.size()));
    body.Push(packed.data(), packed.size());
    body.Push(kCompressedFlag);
    body.PosAdjust();
  } else {
    body.Push(kPlainFlag);
  }
}

}  // namespace

bool QdSession<tagCorePacketHeader>::CreateKeys() {
  const uint32_t mode = kSessionCipherMode;
  if (m_kSendCipher.Setup(mode) != CPacketCipher::kSetupGenerated) return false;
  if (m_kRecvCipher.Setup(mode) != CPacketCipher::kSetupGenerated) return false;
  // Set only after both ciphers are generated, because VTerminate in Service_Handler refuses a
  // session whose keys are not ready.
  m_bKeyReady = true;
  return true;
}

bool QdSession<tagCorePacketHeader>::VImprovePacket(Kt::Stream& body, Header& header) {
  const std::array<uint8_t, 40>& pad = PadTable();
  uint8_t offset = 0;
  uint8_t padLength = 0;
  DrawPad(offset, padLength);
  // The pad goes on before compression, so it is packed with the packet and the receiver removes
  // it only after expanding.
  body.Push(pad.data() + offset, padLength);

  const size_t length = body.Size();
  // Tested before compression, so a packet that would have shrunk below the limit is still
  // refused. Nothing but the body has changed yet; the first-send flag and the cipher are
  // untouched.
  if (length > kMaxBodyField) {
    CoreLog(0, CoreLogPrefix(kImproveName, __LINE__) << L"Send Error -Size- Size=" << length);
    return false;
  }
  Compress(body);

  uint8_t* data = body.Data().data();
  const uint32_t size = static_cast<uint32_t>(body.Size());
  // Taken over the plain bytes, pad and flag included, before Encode overwrites them. For the
  // first body this same value goes into the header as the check.
  const uint32_t crc = BlockChecksum(data, size);
  uint32_t check = crc;
  if (m_bFirstSend) {
    m_bFirstSend = false;
  } else {
    m_kSendCipher.Encode(data, size, &check);
  }
  header.SetPadOffset(offset);
  header.SetPadSize(padLength);
  header.SetBodySize(size);
  header.SetEncCrc(check);
  header.SetOrgCrcByte(FoldChecksum8(crc));
  return true;
}

Kt::HRESULT QdSession<tagCorePacketHeader>::VDecodeRecved(Kt::Stream& body, const Header& header) {
  if (body.IsEmpty()) return 0;
  uint8_t* data = body.Data().data();
  const size_t size = body.Size();
  uint32_t check = 0;
  if (m_bFirstRecv) {
    m_bFirstRecv = false;
    check = BlockChecksum(data, size);
  } else {
    m_kRecvCipher.Decode(data, size, &check);
  }
  if (check != header.GetEncCrc()) return DecodeFailed(__LINE__, L"Recv Error - Dec - Size=", size);
  // The second check covers the restored bytes, the same range VImprovePacket summed before
  // enciphering.
  if (FoldChecksum8(BlockChecksum(data, size)) != header.GetOrgCrcByte()) {
    return DecodeFailed(__LINE__, L"Recv Error - Dec - Size=", size);
  }

  const uint8_t flag = data[size - 1];
  body.Data().resize(size - 1);
  body.PosAdjust();
  if (flag != kPlainFlag) return Uncompress(body, header);
  // Keeps the unsigned subtraction below from wrapping. A 100-byte packet with a pad of 10 arrives
  // with body size 111, and 111 - 10 - 1 gives 100 again.
  if (header.GetBodySize() <= header.GetPadSize()) {
    return DecodeFailed(__LINE__, L"Recv Error - Dec - Size=", body.Size());
  }
  body.Data().resize(header.GetBodySize() - header.GetPadSize() - 1);
  body.PosAdjust();
  return 0;
}

Kt::HRESULT QdSession<tagCorePacketHeader>::Uncompress(Kt::Stream& body, const Header& header) {
  uint32_t length = 0;
  uint32_t packedLength = 0;
  body.Pop(length);
  body.Pop(packedLength);
  // Both lengths come from the body, so they are bounded before any buffer is sized by them. The
  // pad comparison keeps the final subtraction from going below zero.
  if (length >= kMaxBodyField || packedLength >= kMaxBodyField || length == 0 || packedLength == 0 ||
      length < header.GetPadSize()) {
    return DecodeFailed(__LINE__, L"Recv Error - Incorrect Size - Size=", body.Size());
  }
  if (packedLength > body.RemainSize()) {
    return DecodeFailed(__LINE__, L"Recv Error - Compress - Size=", body.Size());
  }
  // The read position stands behind the two lengths just popped. The bytes are copied out, so the
  // body's storage can be replaced later.
  const uint8_t* packedBytes = body.Data().data() + body.RdPos();
  const std::vector<uint8_t> packed(packedBytes, packedBytes + packedLength);
  std::vector<uint8_t> plain(length);
  if (!Kt::LzoUnCompress(packed, plain)) {
    return DecodeFailed(__LINE__, L"Recv Error - Compress - Size=", body.Size());
  }
  // The expanded bytes end in the pad: a length of 200 with a pad of 10 leaves 190.
  plain.resize(length - header.GetPadSize());
  body.Data() = std::move(plain);
  body.PosAdjust();
  return 0;
}

Kt::HRESULT QdSession<tagCorePacketHeader>::DecodeFailed(int line, const wchar_t* message, size_t size) {
  CoreLog(0, CoreLogPrefix(kDecodeName, line) << message << size);
  return Kt::E_FAIL;
}

Kt::HRESULT QdSession<tagCorePacketHeader>::GetEncodeKey(std::vector<uint8_t>& block) {
  block.resize(kKeyBlockSize);
  const size_t half = CPacketCipher::kKeyBlockSize;
  const bool sent = m_kSendCipher.Export(block.data(), half);
  const bool received = m_kRecvCipher.Export(block.data() + half, half);
  return sent && received ? 0 : Kt::E_FAIL;
}

Kt::HRESULT QdSession<tagCorePacketHeader>::SetEncodeKey(const std::vector<uint8_t>& block) {
  if (block.size() != kKeyBlockSize) return Kt::E_FAIL;
  const size_t half = CPacketCipher::kKeyBlockSize;
  // The block is in the peer's order, its send half first. That half feeds our receive cipher, so
  // that we can decipher what the peer enciphers. A block of the wrong size was refused before
  // either cipher changed.
  if (m_kRecvCipher.Import(block.data(), half) != CPacketCipher::kImportDone) return Kt::E_FAIL;
  if (m_kSendCipher.Import(block.data() + half, half) != CPacketCipher::kImportDone) return Kt::E_FAIL;
  return 0;
}

}  // namespace Tesk
