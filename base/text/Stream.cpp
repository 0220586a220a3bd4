#include "base/text/Stream.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Kt {
namespace {

constexpr size_t kInitialCapacity = 256;

// Wide text lives in memory as 32-bit code points and in the stream as UTF-16
// code units; the functions below are the only place that converts. They
// write and read the stream's bytes in place: a text costs no allocation of
// its own.
uint32_t Utf16Length(const std::wstring& text) {
  size_t units = text.size();
  for (wchar_t c : text) {
    const uint32_t cp = static_cast<uint32_t>(c);
    if (cp >= 0x10000 && cp <= 0x10FFFF) ++units;
  }
  if (units > std::numeric_limits<uint32_t>::max()) throw std::length_error("Kt::Stream: count above 32 bits");
  return static_cast<uint32_t>(units);
}

void PutUnit(uint8_t*& bytes, uint32_t unit) {
  bytes[0] = static_cast<uint8_t>(unit);
  bytes[1] = static_cast<uint8_t>(unit >> 8);
  bytes += 2;
}

void WriteUtf16WithPairs(const std::wstring& text, uint8_t* bytes) {
  for (wchar_t c : text) {
    const uint32_t cp = static_cast<uint32_t>(c);
    if (cp < 0x10000) {
      PutUnit(bytes, cp);  // lone surrogates pass through as they came
    } else if (cp <= 0x10FFFF) {
      PutUnit(bytes, 0xD800 + ((cp - 0x10000) >> 10));
      PutUnit(bytes, 0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      PutUnit(bytes, 0xFFFD);
    }
  }
}

// Writes the text as one code unit per character, eight characters at a
// time where it can; false when a character is above U+FFFF (then the bytes
// written are of no use and the text takes the form with pairs).
bool WriteUtf16WithoutPairs(const wchar_t* chars, size_t count, uint8_t* bytes) {
  uint32_t seen = 0;
  size_t i = 0;
#if defined(__SSE2__)
  __m128i kSeen = _mm_setzero_si128();
  const auto block = [&](size_t at) {
    const __m128i kLow = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + at));
    const __m128i kHigh = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + at + 4));
    kSeen = _mm_or_si128(kSeen, _mm_or_si128(kLow, kHigh));
    // Sign-extended low halves make the saturating pack a plain truncation.
    const __m128i kUnits = _mm_packs_epi32(_mm_srai_epi32(_mm_slli_epi32(kLow, 16), 16),
                                           _mm_srai_epi32(_mm_slli_epi32(kHigh, 16), 16));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + 2 * at), kUnits);
  };
  for (; i + 8 <= count; i += 8) block(i);
  // The rest of a longer text: the last eight again, overlapping.
  if (i != 0 && i < count) {
    block(count - 8);
    i = count;
  }
  kSeen = _mm_or_si128(kSeen, _mm_srli_si128(kSeen, 8));
  kSeen = _mm_or_si128(kSeen, _mm_srli_si128(kSeen, 4));
  seen = static_cast<uint32_t>(_mm_cvtsi128_si32(kSeen));
#endif
  for (; i < count; ++i) {
    const auto cp = static_cast<uint32_t>(chars[i]);
    seen |= cp;
    const auto unit = static_cast<uint16_t>(cp);
    std::memcpy(bytes + 2 * i, &unit, sizeof(unit));
  }
  return seen < 0x10000;
}

bool IsHighSurrogate(uint16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(uint16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

uint16_t UnitAt(const uint8_t* bytes, uint32_t i) {
  uint16_t unit;
  std::memcpy(&unit, bytes + 2 * i, sizeof(unit));
  return unit;
}

// Reads a text of count code units into the text, eight at a time where it
// can. The text is sized to the count without being cleared first: a text
// of the same length (a record read again into the same fields) costs no
// fill, and every character is written over. An empty text without room (a
// fresh field) is made at its size, which costs less than growing it.
void ReadUtf16(const uint8_t* bytes, uint32_t count, std::wstring& text) {
  if (text.empty() && text.capacity() < count) {
    text = std::wstring(count, L'\0');
  } else if (text.size() != count) {
    text.resize(count);
  }
  wchar_t* out = text.data();
  // Most texts hold no surrogate: one character per unit.
  bool surrogates = false;
  uint32_t i = 0;
#if defined(__SSE2__)
  const __m128i kZero = _mm_setzero_si128();
  const __m128i kSurrogateBits = _mm_set1_epi16(static_cast<short>(0xF800));
  const __m128i kSurrogate = _mm_set1_epi16(static_cast<short>(0xD800));
  __m128i kFound = kZero;
  const auto block = [&](uint32_t at) {
    const __m128i kUnits = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 2 * at));
    kFound = _mm_or_si128(kFound, _mm_cmpeq_epi16(_mm_and_si128(kUnits, kSurrogateBits), kSurrogate));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_unpacklo_epi16(kUnits, kZero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at + 4), _mm_unpackhi_epi16(kUnits, kZero));
  };
  for (; i + 8 <= count; i += 8) block(i);
  if (i != 0 && i < count) {
    block(count - 8);
    i = count;
  }
  surrogates = _mm_movemask_epi8(kFound) != 0;
#endif
  for (; i < count; ++i) {
    const uint16_t u = UnitAt(bytes, i);
    out[i] = static_cast<wchar_t>(u);
    surrogates |= (u & 0xF800) == 0xD800;
  }
  if (!surrogates) return;
  wchar_t* end = out;
  for (uint32_t i = 0; i < count; ++i) {
    const uint16_t u = UnitAt(bytes, i);
    if (IsHighSurrogate(u) && i + 1 < count && IsLowSurrogate(UnitAt(bytes, i + 1))) {
      *end++ = static_cast<wchar_t>(0x10000 + ((u - 0xD800u) << 10) + (UnitAt(bytes, i + 1) - 0xDC00u));
      ++i;
    } else {
      *end++ = static_cast<wchar_t>(u);
    }
  }
  text.resize(static_cast<size_t>(end - out));
}

}  // namespace

Stream::Stream() { Init(); }

Stream::Stream(uint16_t type) {
  Init();
  Reserve(sizeof(type));
  Push(type);
}

Stream::Stream(const Stream& other) { *this = other; }

Stream& Stream::operator=(const Stream& other) {
  if (this != &other) {
    data_ = other.data_;
    stop_ = other.stop_;
    rdPos_ = other.rdPos_;
    wrPos_ = other.wrPos_;
  }
  return *this;
}

void Stream::Init() {
  Reserve(kInitialCapacity);
  Clear();
  stop_ = false;
}

void Stream::Reset() {
  stop_ = false;
  Clear();
}

void Stream::Reset(uint16_t type) {
  Clear();
  stop_ = false;
  Reserve(sizeof(type));
  Push(type);
}

void Stream::Swap(Stream& other) {
  if (this == &other) return;
  data_.swap(other.data_);
  std::swap(stop_, other.stop_);
  std::swap(rdPos_, other.rdPos_);
  std::swap(wrPos_, other.wrPos_);
}

void Stream::Reserve(size_t bytes) {
  if (bytes == 0 || bytes <= data_.capacity()) return;
  if (bytes > kMaxStreamSize) throw std::length_error("Kt::Stream: more than 4 GiB of data");
  // Geometric growth: writers reserve before every text or container, and
  // exact reservations would copy the whole stream each time.
  data_.reserve(std::max<size_t>(bytes, std::min<size_t>(2 * data_.capacity(), kMaxStreamSize)));
}

void Stream::Resize(size_t bytes) {
  if (bytes == 0) return;
  Reserve(bytes);
  data_.resize(bytes);
}

void Stream::PosAdjust() {
  rdPos_ = 0;
  wrPos_ = static_cast<uint32_t>(data_.size());
}

void Stream::Push(const void* src, size_t bytes) {
  if (bytes == 0) return;
  std::memcpy(Extend(bytes), src, bytes);
}

uint8_t* Stream::ExtendSlowly(uint64_t bytes) {
  const uint64_t end = wrPos_ + bytes;
  if (end > kMaxStreamSize) throw std::length_error("Kt::Stream: more than 4 GiB of data");
  if (end > data_.capacity()) Reserve(end);
  if (wrPos_ == data_.size()) {
    data_.Append(bytes);
  } else {
    data_.resize(end);
  }
  uint8_t* at = data_.data() + wrPos_;
  wrPos_ = static_cast<uint32_t>(end);
  return at;
}

void Stream::ThrowCountTooLarge() { throw std::length_error("Kt::Stream: count above 32 bits"); }

void Stream::PushCount(size_t count) { ExtendCounted(count, 0); }

void Stream::Push(const std::wstring& text) {
  // Most texts need no pairs: one unit per character, written in one pass.
  const uint32_t start = wrPos_;
  if (WriteUtf16WithoutPairs(text.data(), text.size(), ExtendCounted(text.size(), 2))) return;
  data_.resize(start);
  wrPos_ = start;
  WriteUtf16WithPairs(text, ExtendCounted(Utf16Length(text), 2));
}

void Stream::Push(const StreamBuffer& bytes) {
  Reserve(Size() + sizeof(uint32_t) + bytes.size());
  PushCount(bytes.size());
  Push(bytes.data(), bytes.size());
}

void Stream::Push(const Stream& other) {
  if (&other == this) return;
  const uint32_t bytes = other.RemainSize();
  if (bytes == 0) return;
  Reserve(Size() + bytes);
  Push(other.ReadPtr(), bytes);
}

HRESULT Stream::ModifyData(size_t offset, const void* src, size_t bytes) {
  if (offset > data_.size() || bytes > data_.size() - offset) return E_FAIL;
  if (bytes != 0) std::memcpy(data_.data() + offset, src, bytes);
  return 0;
}

bool Stream::Pop(void* dst, size_t bytes) {
  if (bytes == 0) return false;
  if (RemainSize() < bytes) return false;
  std::memcpy(dst, ReadPtr(), bytes);
  rdPos_ += static_cast<uint32_t>(bytes);
  return true;
}

bool Stream::PopCount(uint32_t& count, uint64_t elementMin, uint32_t maxCount) {
  if (!Pop(count)) return false;
  return count <= maxCount && count * elementMin <= RemainSize();
}

bool Stream::Pop(std::wstring& text, uint32_t maxCount) {
  uint32_t count = 0;
  if (!PopTextCount(count, maxCount, 2)) {
    text.clear();
    return false;
  }
  ReadUtf16(ReadPtr(), count, text);
  rdPos_ += 2 * count;
  return true;
}

bool Stream::Pop(StreamBuffer& bytes, uint32_t maxCount) {
  std::vector<uint8_t> read;
  const bool popped = Pop(read, maxCount);
  bytes.swap(read);
  return popped;
}

bool Stream::Pop(vstring& text, uint32_t maxCount) {
  std::wstring read;
  if (!Pop(read, maxCount)) return false;
  text = read;
  return true;
}


}  // namespace Kt
