#pragma once
// One direction's cipher state: enciphers bodies in place with keyed XOR,
// chaining and word-swap stages, reports a check value that the other side
// reproduces, and moves on to new keys after every body. The state travels to
// the peer (or into a file head) as a 59-byte key block.
#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "base/cipher/BlockChecksum.h"

namespace Tesk {

class CPacketCipher {
 public:
  // The check function of the check values: the sessions use BlockChecksum,
  // the base library's encoded files its own 32-bit checksum.
  using ChecksumFunction = uint32_t (*)(const uint8_t* data, size_t len);

  static constexpr size_t kKeyBlockSize = 59;

  enum Result : int {
    kSetupGenerated = 0x1,
    kSetupBadStageSet = 0x10,
    kSetupBadSwap = 0x100,
    kSetupBadEvolution = 0x1000,
    kSetupBadSource = 0x10000,
    kSetupAwaitingImport = 0x20000,
    kImportDone = 0x1,
    kImportBadMode = 0x100000,
    kImportBadCheck = 0x200000,
  };

  explicit CPacketCipher(ChecksumFunction checksum = &BlockChecksum);
  CPacketCipher(const CPacketCipher&) = delete;
  CPacketCipher& operator=(const CPacketCipher&) = delete;

  // Stores the mode word (CipherModes.h), installs its stages nibble by
  // nibble and, for a generating mode, draws fresh keys. A bad nibble ends
  // it with its result: the earlier nibbles' stages stay installed.
  int Setup(uint32_t mode);

  // Encipher or decipher len bytes in place; *check receives the checksum of
  // the bytes before XOR the checksum after. Always true.
  bool Encode(uint8_t* data, size_t len, uint32_t* check);
  bool Decode(uint8_t* data, size_t len, uint32_t* check);
  // Copy src to dst (which may overlap), then Encode / Decode dst.
  bool EncodeCopy(const uint8_t* src, uint8_t* dst, size_t len, uint32_t* check);
  bool DecodeCopy(const uint8_t* src, uint8_t* dst, size_t len, uint32_t* check);

  // Writes the key block; false, writing nothing, unless size is kKeyBlockSize.
  bool Export(uint8_t* block, size_t size);
  // Reads a key block; kImportDone, or kImportBadCheck for a block of another
  // size or a damaged one, kImportBadMode for a mode word that does not await
  // an import. The mode word's upper half is stored and otherwise ignored. A
  // damaged block changes nothing; one refused for its mode word keeps what
  // Setup of that word installed.
  int Import(const uint8_t* block, size_t size);

  // True once keys were generated or imported.
  bool IsReady() const;

 private:
  static constexpr size_t kKeyPairs = 32;  // word pairs before the keys repeat

  int SetupLocked(uint32_t mode);
  void GenerateKeys();
  void WriteKeys(uint8_t* block) const;
  void ReadKeys(const uint8_t* block);

  uint32_t KeyForWord(size_t word) const;
  void KeyPairs(uint64_t* pairs, size_t count) const;
  void ForwardPass(uint8_t* data, size_t len, bool decode) const;
  void BackwardChain(uint8_t* data, size_t len, bool decode) const;
  void Swap(uint8_t* data, size_t len, bool decode) const;
  void Evolve();

  const ChecksumFunction m_checksum;
  bool m_ready = false;
  std::array<uint32_t, 8> m_keys{};
  uint32_t m_seedA = 0;
  uint32_t m_seedB = 0;
  uint8_t m_multiplier = 0;
  std::array<uint8_t, 8> m_addends{};  // also pick the second word of each swap
  uint8_t m_addendA = 0;
  uint8_t m_addendB = 0;
  uint32_t m_mode = 0;
  bool m_keyXor = false;
  bool m_chains = false;
  bool m_swap = false;
  bool m_evolve = false;
  mutable std::mutex m_lock;
};

}  // namespace Tesk
