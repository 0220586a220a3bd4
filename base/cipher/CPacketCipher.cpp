#include "base/cipher/CPacketCipher.h"

#include <algorithm>
#include <cstring>
#include <random>

#include "base/cipher/CipherModes.h"
#include "base/cipher/LittleEndian.h"

namespace Tesk {
namespace {

using Lock = std::lock_guard<std::mutex>;

// Key block layout. Bytes 4-57 travel as 16-bit words XOR the mask; the last
// byte of seed B travels as it is.
constexpr size_t kMaskOffset = 0;
constexpr size_t kCheckOffset = 2;
constexpr size_t kModeOffset = 4;
constexpr size_t kMultiplierOffset = 8;
constexpr size_t kAddendsOffset = 9;
constexpr size_t kAddendAOffset = 17;
constexpr size_t kAddendBOffset = 18;
constexpr size_t kKeysOffset = 19;
constexpr size_t kSeedAOffset = 51;
constexpr size_t kSeedBOffset = 55;
constexpr size_t kMaskedEnd = 58;
constexpr uint32_t kExportedModeBits = 0xFFF;

uint32_t Nibble(uint32_t mode, unsigned index) { return mode >> (4 * index) & 0xF; }

uint8_t ByteOf(uint32_t value, size_t index) { return static_cast<uint8_t>(value >> (8 * index)); }

// Every key byte, parameter and mask byte is drawn from 1..255.
uint8_t RandomByte() {
  thread_local std::mt19937 generator{std::random_device{}()};
  return static_cast<uint8_t>(std::uniform_int_distribution<int>(1, 255)(generator));
}

uint32_t RandomWord() {
  uint32_t word = 0;
  for (unsigned t = 0; t < 4; ++t) word |= static_cast<uint32_t>(RandomByte()) << (8 * t);
  return word;
}

void MaskWords(uint8_t* block, uint16_t mask) {
  for (size_t at = kModeOffset; at < kMaskedEnd; at += 2) StoreU16(block + at, LoadU16(block + at) ^ mask);
}

// Check of a block whose words are plain.
uint16_t SealCheck(const uint8_t* plain, uint16_t mask) {
  uint16_t check = mask;
  for (size_t at = kModeOffset; at < kMaskedEnd; at += 2) check ^= LoadU16(plain + at);
  return check ^ plain[kMaskedEnd];
}

// A word in both halves of a pair.
uint64_t Both(uint32_t word) { return static_cast<uint64_t>(word) << 32 | word; }

void SwapWords(uint8_t* data, size_t a, size_t b) {
  if (a != b) std::swap_ranges(data + 4 * a, data + 4 * a + 4, data + 4 * b);
}

}  // namespace

CPacketCipher::CPacketCipher(ChecksumFunction checksum) : m_checksum(checksum) {}

int CPacketCipher::Setup(uint32_t mode) {
  Lock lock(m_lock);
  return SetupLocked(mode);
}

// Nibble by nibble from bit 0: a bad nibble ends it, leaving the mode word
// and what the earlier nibbles installed.
int CPacketCipher::SetupLocked(uint32_t mode) {
  m_mode = mode;
  switch (Nibble(mode, 0)) {
    case 1:
      m_keyXor = true;
      m_chains = false;
      break;
    case 2:
      m_keyXor = true;
      m_chains = true;
      break;
    default:
      return kSetupBadStageSet;
  }
  if (Nibble(mode, 1) != 1 && Nibble(mode, 1) != 2) return kSetupBadSwap;
  m_swap = Nibble(mode, 1) == 1;
  if (Nibble(mode, 2) != 1 && Nibble(mode, 2) != 2) return kSetupBadEvolution;
  m_evolve = Nibble(mode, 2) == 1;
  if (Nibble(mode, 3) == 2) return kSetupAwaitingImport;
  if (Nibble(mode, 3) != 1) return kSetupBadSource;
  GenerateKeys();
  m_ready = true;
  return kSetupGenerated;
}

void CPacketCipher::GenerateKeys() {
  for (size_t k = 8; k-- > 0;) m_keys[k] = RandomWord();
  m_seedA = RandomWord();
  m_seedB = RandomWord();
  for (size_t k = 8; k-- > 0;) m_addends[k] = RandomByte();
  const uint8_t pick = RandomByte();
  m_multiplier = pick <= 5 ? 5 : RandomByte();
  m_addendA = RandomByte();
  m_addendB = RandomByte();
}

bool CPacketCipher::Encode(uint8_t* data, size_t len, uint32_t* check) {
  Lock lock(m_lock);
  const uint32_t before = m_checksum(data, len);
  if (m_keyXor) ForwardPass(data, len, false);
  if (m_chains) BackwardChain(data, len, false);
  if (m_swap) Swap(data, len, false);
  *check = before ^ m_checksum(data, len);
  if (m_evolve) Evolve();
  return true;
}

bool CPacketCipher::Decode(uint8_t* data, size_t len, uint32_t* check) {
  Lock lock(m_lock);
  const uint32_t before = m_checksum(data, len);
  if (m_swap) Swap(data, len, true);
  if (m_chains) BackwardChain(data, len, true);
  if (m_keyXor) ForwardPass(data, len, true);
  *check = before ^ m_checksum(data, len);
  if (m_evolve) Evolve();
  return true;
}

bool CPacketCipher::EncodeCopy(const uint8_t* src, uint8_t* dst, size_t len, uint32_t* check) {
  if (len > 0) std::memmove(dst, src, len);
  return Encode(dst, len, check);
}

bool CPacketCipher::DecodeCopy(const uint8_t* src, uint8_t* dst, size_t len, uint32_t* check) {
  if (len > 0) std::memmove(dst, src, len);
  return Decode(dst, len, check);
}

bool CPacketCipher::Export(uint8_t* block, size_t size) {
  if (size != kKeyBlockSize) return false;
  {
    Lock lock(m_lock);
    WriteKeys(block);
  }
  const uint8_t maskLow = RandomByte();
  const uint8_t maskHigh = RandomByte();
  const uint16_t mask = static_cast<uint16_t>(maskLow | maskHigh << 8);
  StoreU16(block + kCheckOffset, SealCheck(block, mask));
  StoreU16(block + kMaskOffset, mask);
  MaskWords(block, mask);
  return true;
}

int CPacketCipher::Import(const uint8_t* block, size_t size) {
  if (size != kKeyBlockSize) return kImportBadCheck;
  std::array<uint8_t, kKeyBlockSize> plain;
  std::copy(block, block + kKeyBlockSize, plain.begin());
  const uint16_t mask = LoadU16(plain.data() + kMaskOffset);
  MaskWords(plain.data(), mask);
  if (SealCheck(plain.data(), mask) != LoadU16(plain.data() + kCheckOffset)) return kImportBadCheck;
  // A changed mask unmasks every word wrongly by the same amount and so
  // passes the seal: such a block's mode word is most often refused, else
  // the bodies' checks find the wrong keys.
  Lock lock(m_lock);
  if (SetupLocked(LoadU32(plain.data() + kModeOffset)) != kSetupAwaitingImport) return kImportBadMode;
  ReadKeys(plain.data());
  m_ready = true;
  return kImportDone;
}

bool CPacketCipher::IsReady() const {
  Lock lock(m_lock);
  return m_ready;
}

void CPacketCipher::WriteKeys(uint8_t* block) const {
  StoreU32(block + kModeOffset, (m_mode & kExportedModeBits) | CipherMode::kImport);
  block[kMultiplierOffset] = m_multiplier;
  std::copy(m_addends.begin(), m_addends.end(), block + kAddendsOffset);
  block[kAddendAOffset] = m_addendA;
  block[kAddendBOffset] = m_addendB;
  for (size_t k = 0; k < 8; ++k) StoreU32(block + kKeysOffset + 4 * k, m_keys[k]);
  StoreU32(block + kSeedAOffset, m_seedA);
  StoreU32(block + kSeedBOffset, m_seedB);
}

void CPacketCipher::ReadKeys(const uint8_t* block) {
  m_multiplier = block[kMultiplierOffset];
  std::copy(block + kAddendsOffset, block + kAddendsOffset + 8, m_addends.begin());
  m_addendA = block[kAddendAOffset];
  m_addendB = block[kAddendBOffset];
  for (size_t k = 0; k < 8; ++k) m_keys[k] = LoadU32(block + kKeysOffset + 4 * k);
  m_seedA = LoadU32(block + kSeedAOffset);
  m_seedB = LoadU32(block + kSeedBOffset);
}

// Word w takes the key of pair (i, j) = ((w / 8) mod 8, w mod 8): a key word
// on the diagonal, else two key words XORed; the remaining bytes take the
// next pair's key.
uint32_t CPacketCipher::KeyForWord(size_t word) const {
  const size_t i = word / 8 % 8;
  const size_t j = word % 8;
  return i == j ? m_keys[i] : m_keys[i] ^ m_keys[j];
}

// The keys repeat every 64 words: they are laid out once as 32 word pairs.
void CPacketCipher::KeyPairs(uint64_t* pairs, size_t count) const {
  for (size_t p = 0; p < count; ++p) {
    pairs[p] = KeyForWord(2 * p) | static_cast<uint64_t>(KeyForWord(2 * p + 1)) << 32;
  }
}

// The key XOR and, with the chains, the forward chain in one pass, eight
// bytes at a time; the chain XORs each word with the enciphered word before
// it, the first with seed A, and the remaining bytes with the last
// enciphered word. Enciphering XORs the key before chaining, deciphering
// after. Enciphered, a pair's chain ends as it began XOR both its words, so
// only one XOR per pair waits for the pair before.
void CPacketCipher::ForwardPass(uint8_t* data, size_t len, bool decode) const {
  const size_t words = len / 4;
  const size_t pairs = words / 2;
  uint64_t keys[kKeyPairs];
  KeyPairs(keys, std::min(pairs, kKeyPairs));
  uint32_t chain = m_chains ? m_seedA : 0;
  if (!m_chains) {
    for (size_t p = 0; p < pairs; ++p) StoreU64(data + 8 * p, LoadU64(data + 8 * p) ^ keys[p % kKeyPairs]);
  } else if (decode) {
    for (size_t p = 0; p < pairs; ++p) {
      const uint64_t in = LoadU64(data + 8 * p);
      StoreU64(data + 8 * p, in ^ (in << 32 | chain) ^ keys[p % kKeyPairs]);
      chain = static_cast<uint32_t>(in >> 32);
    }
  } else {
    uint64_t chains = Both(chain);
    for (size_t p = 0; p < pairs; ++p) {
      const uint64_t in = LoadU64(data + 8 * p) ^ keys[p % kKeyPairs];
      const uint64_t prefix = in ^ in << 32;  // low a, high a ^ b
      StoreU64(data + 8 * p, prefix ^ chains);
      chains ^= Both(static_cast<uint32_t>(prefix >> 32));
    }
    chain = static_cast<uint32_t>(chains);
  }
  if (words % 2 != 0) {
    uint8_t* word = data + 4 * (words - 1);
    const uint32_t in = LoadU32(word);
    const uint32_t out = in ^ KeyForWord(words - 1) ^ chain;
    StoreU32(word, out);
    if (m_chains) chain = decode ? in : out;
  }
  const uint32_t tailKey = KeyForWord(words) ^ chain;
  for (size_t t = 0; t < len % 4; ++t) data[4 * words + t] ^= ByteOf(tailKey, t);
}

// The same from the end backwards, on words aligned to the end, starting with
// seed B; the leading bytes are the high bytes of a word that would start
// before the data. A pair from the end holds the later word in its high half.
void CPacketCipher::BackwardChain(uint8_t* data, size_t len, bool decode) const {
  const size_t words = len / 4;
  const size_t pairs = words / 2;
  const size_t rest = len % 4;
  uint32_t chain = m_seedB;
  if (decode) {
    for (size_t p = 0; p < pairs; ++p) {
      uint8_t* pair = data + len - 8 - 8 * p;
      const uint64_t in = LoadU64(pair);
      StoreU64(pair, in ^ (in >> 32 | static_cast<uint64_t>(chain) << 32));
      chain = static_cast<uint32_t>(in);
    }
  } else {
    uint64_t chains = Both(chain);
    for (size_t p = 0; p < pairs; ++p) {
      uint8_t* pair = data + len - 8 - 8 * p;
      const uint64_t in = LoadU64(pair);
      const uint64_t prefix = in ^ in >> 32;  // low a ^ b, high b
      StoreU64(pair, prefix ^ chains);
      chains ^= Both(static_cast<uint32_t>(prefix));
    }
    chain = static_cast<uint32_t>(chains);
  }
  if (words % 2 != 0) {
    uint8_t* word = data + rest;
    const uint32_t in = LoadU32(word);
    StoreU32(word, in ^ chain);
    chain = decode ? in : in ^ chain;
  }
  for (size_t t = 0; t < rest; ++t) data[rest - 1 - t] ^= ByteOf(chain, 3 - t);
}

// Eight exchanges of word K[k] mod W with word A[k] mod W; deciphering runs
// them in the opposite order.
void CPacketCipher::Swap(uint8_t* data, size_t len, bool decode) const {
  const size_t words = len / 4;
  if (words < 4) return;
  for (size_t n = 0; n < 8; ++n) {
    const size_t k = decode ? n : 7 - n;
    SwapWords(data, m_keys[k] % words, m_addends[k] % words);
  }
}

void CPacketCipher::Evolve() {
  const uint32_t m = m_multiplier;
  for (size_t k = 8; k-- > 0;) m_keys[k] = m * m_keys[k] + m_addends[k];
  m_seedA = m * m_seedA + m_addendA;
  m_seedB = m * m_seedB + m_addendB;
}

}  // namespace Tesk
