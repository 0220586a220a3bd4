#include "base/files/CipherHead.h"

#include "base/files/Checksum.h"
#include "base/cipher/CPacketCipher.h"
#include "base/cipher/CipherModes.h"
#include "base/cipher/LittleEndian.h"

namespace Kt {

bool EncodeWithHead(std::vector<uint8_t>& data, std::vector<uint8_t>& head) {
  Tesk::CPacketCipher cipher(&Checksum32);
  if (cipher.Setup(Tesk::kFileCipherMode) != Tesk::CPacketCipher::kSetupGenerated) return false;
  std::vector<uint8_t> state(kCipherStateSize, 0);
  if (!cipher.Export(state.data(), state.size())) return false;
  if (data.empty()) return true;
  uint32_t check = 0;
  cipher.Encode(data.data(), data.size(), &check);
  head = std::move(state);
  head.resize(kHeadSize);
  Tesk::StoreU32(head.data() + kCipherStateSize, check);
  return true;
}

bool DecodeWithHead(std::vector<uint8_t>& data, const std::vector<uint8_t>& head) {
  return head.size() >= kHeadSize && DecodeWithHead(data, head.data());
}

bool DecodeWithHead(std::vector<uint8_t>& data, const uint8_t* head) {
  Tesk::CPacketCipher cipher(&Checksum32);
  if (cipher.Import(head, kCipherStateSize) != Tesk::CPacketCipher::kImportDone) return false;
  if (data.empty()) return true;
  uint32_t check = 0;
  cipher.Decode(data.data(), data.size(), &check);
  return check == Tesk::LoadU32(head + kCipherStateSize);
}

}  // namespace Kt
