#pragma once
// The one serialisation type of the program. A record's byte form is the order
// of its pushes: values one after another as little-endian memory images, no
// tags, padding or record lengths; texts and containers carry a 32-bit count in
// front. Readers pop in the same order and give up at the first false.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/text/StreamBuffer.h"
#include "base/text/vstring.h"
#include "base/util/HResult.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "stream values are written as they lie in memory");

namespace Kt {

class Stream {
  // Values written as their memory image. wchar_t is excluded: it is 32 bits
  // here but 16 bits in every byte form.
  template <typename T>
  static constexpr bool kPlain =
      std::is_trivially_copyable_v<T> && !std::is_pointer_v<T> &&
      !std::is_same_v<std::remove_cv_t<std::remove_all_extents_t<T>>, wchar_t>;

  // Fewest bytes a value of T takes in the stream: counted forms take at
  // least their count.
  template <typename T>
  static constexpr uint64_t MinSize() {
    if constexpr (kPlain<T>) {
      return sizeof(T);
    } else {
      return sizeof(uint32_t);
    }
  }

 public:
  using Bytes = StreamBuffer;

  // Default maximum count of a text or container pop.
  static constexpr uint32_t kMaxCount = 0x7FFFFFFF;

  Stream();
  // A packet: the 16-bit packet type comes first.
  explicit Stream(uint16_t type);
  template <typename T>
  Stream(uint16_t type, const T& value) {
    Init();
    Reserve(sizeof(type) + sizeof(T));
    Push(type);
    Push(value);
  }
  Stream(const Stream& other);
  Stream& operator=(const Stream& other);

  void Init();
  void Clear() {
    data_.clear();
    rdPos_ = 0;
    wrPos_ = 0;
  }
  void Reset();
  void Reset(uint16_t type);
  void Swap(Stream& other);

  void Reserve(size_t bytes);
  // Sets the data size for filling Data() directly; PosAdjust afterwards.
  void Resize(size_t bytes);
  void PosAdjust();

  Bytes& Data() { return data_; }
  const Bytes& Data() const { return data_; }
  size_t Size() const { return data_.size(); }
  bool IsEmpty() const { return data_.empty(); }
  uint32_t RemainSize() const {
    const size_t end = ReadEnd();
    return rdPos_ < end ? static_cast<uint32_t>(end - rdPos_) : 0;
  }
  uint32_t RdPos() const { return rdPos_; }
  void RdPos(uint32_t pos) { rdPos_ = pos; }
  uint32_t WrPos() const { return wrPos_; }
  bool StopSignal() const { return stop_; }
  void StopSignal(bool stop) { stop_ = stop; }

  // Writing. Every push ends in Extend, inline while the bytes fit.
  void Push(const void* src, size_t bytes);
  template <typename T, std::enable_if_t<kPlain<T>, int> = 0>
  void Push(const T& value) {
    std::memcpy(Extend(sizeof(T)), &value, sizeof(T));
  }
  // Also takes a Kt::vstring.
  void Push(const std::wstring& text);
  void Push(const std::string& text) {
    uint8_t* at = ExtendCounted(text.size(), 1);
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
  }
  template <typename T>
  void Push(const std::vector<T>& values);
  template <typename K, typename V, typename C, typename A>
  void Push(const std::map<K, V, C, A>& values);
  // A stream's bytes, in the form of a byte vector.
  void Push(const StreamBuffer& bytes);
  // Appends the other stream's unread bytes, without a count.
  void Push(const Stream& other);

  // Overwrites bytes already written, e.g. a count known only afterwards.
  HRESULT ModifyData(size_t offset, const void* src, size_t bytes);

  // Reading. Every pop ends in the raw pop, which never reads past the
  // written data and leaves everything unchanged when it fails.
  bool Pop(void* dst, size_t bytes);
  template <typename T, std::enable_if_t<kPlain<T>, int> = 0>
  bool Pop(T& value) {
    if (uint64_t{rdPos_} + sizeof(T) > ReadEnd()) return false;
    std::memcpy(&value, ReadPtr(), sizeof(T));
    rdPos_ += sizeof(T);
    return true;
  }
  // A flag travels as one byte; any byte but 0 reads as true, so that no
  // bool holds a value other than 0 or 1.
  bool Pop(bool& value) {
    uint8_t byte = 0;
    if (!Pop(byte)) return false;
    value = byte != 0;
    return true;
  }
  bool Pop(std::wstring& text, uint32_t maxCount = kMaxCount);
  bool Pop(std::string& text, uint32_t maxCount = kMaxCount) {
    uint32_t count = 0;
    if (!PopTextCount(count, maxCount, 1)) {
      text.clear();
      return false;
    }
    // Sized without clearing first, as the wide text, and written over.
    if (text.size() != count) text.resize(count);
    if (count != 0) std::memcpy(text.data(), ReadPtr(), count);
    rdPos_ += count;
    return true;
  }
  // As the wide-text pop, but a refused text leaves the previous one.
  bool Pop(vstring& text, uint32_t maxCount = kMaxCount);
  template <typename T>
  bool Pop(std::vector<T>& values, uint32_t maxCount = kMaxCount);
  bool Pop(StreamBuffer& bytes, uint32_t maxCount = kMaxCount);
  // Pops the count of a container whose elements take at least elementMin
  // bytes; false when it is unreadable, above maxCount or cannot fit in what
  // remains.
  bool PopCount(uint32_t& count, uint64_t elementMin, uint32_t maxCount = kMaxCount);

 private:
  // Positions are 32-bit in every stream; growing past them would corrupt data.
  static constexpr uint64_t kMaxStreamSize = std::numeric_limits<uint32_t>::max();

  void PushCount(size_t count);
  // Makes room for bytes more at the write position, moves past them and
  // answers where they go.
  uint8_t* Extend(uint64_t bytes) {
    if (wrPos_ == data_.size() && bytes <= data_.capacity() - wrPos_ && wrPos_ + bytes <= kMaxStreamSize) {
      uint8_t* at = data_.Append(bytes);
      wrPos_ += static_cast<uint32_t>(bytes);
      return at;
    }
    return ExtendSlowly(bytes);
  }
  // Extend's growing form, and the form for a write position away from the
  // data's end (an earlier Resize or a direct edit of Data()).
  uint8_t* ExtendSlowly(uint64_t bytes);
  // As Extend, for a 32-bit count and count units after it: writes the count
  // and answers where the units go.
  uint8_t* ExtendCounted(size_t count, uint64_t unitSize) {
    if (count > std::numeric_limits<uint32_t>::max()) ThrowCountTooLarge();
    const auto count32 = static_cast<uint32_t>(count);
    uint8_t* at = Extend(sizeof(count32) + count * unitSize);
    std::memcpy(at, &count32, sizeof(count32));
    return at + sizeof(count32);
  }
  [[noreturn]] static void ThrowCountTooLarge();
  // Pops the count of a text: true with count 0 when too few bytes remain.
  bool PopTextCount(uint32_t& count, uint32_t maxCount, uint64_t unitSize) {
    count = 0;
    const uint32_t remain = RemainSize();
    if (remain < sizeof(count)) return true;  // no count at all reads as an empty text
    std::memcpy(&count, ReadPtr(), sizeof(count));
    rdPos_ += sizeof(count);
    return count <= maxCount && count * unitSize <= remain - sizeof(count);
  }
  const uint8_t* ReadPtr() const { return data_.data() + rdPos_; }
  // Reads end at the write position, and never past the data actually held
  // (a Resize or a direct edit of Data() may have cut it shorter).
  size_t ReadEnd() const { return wrPos_ < data_.size() ? wrPos_ : data_.size(); }

  Bytes data_;
  bool stop_ = false;
  uint32_t rdPos_ = 0;
  uint32_t wrPos_ = 0;
};

template <typename T>
void Stream::Push(const std::vector<T>& values) {
  Reserve(Size() + sizeof(uint32_t) + values.size() * MinSize<T>());
  PushCount(values.size());
  if constexpr (kPlain<T>) {
    if (!values.empty()) Push(values.data(), values.size() * sizeof(T));
  } else {
    for (const T& value : values) Push(value);
  }
}

template <typename K, typename V, typename C, typename A>
void Stream::Push(const std::map<K, V, C, A>& values) {
  Reserve(Size() + sizeof(uint32_t) + values.size() * (MinSize<K>() + MinSize<V>()));
  PushCount(values.size());
  for (const auto& [key, value] : values) {
    Push(key);
    Push(value);
  }
}

template <typename T>
bool Stream::Pop(std::vector<T>& values, uint32_t maxCount) {
  uint32_t count = 0;
  if constexpr (kPlain<T>) {
    values.clear();
    if (!PopCount(count, MinSize<T>(), maxCount)) return false;
    if (count == 0) return true;
    values.resize(count);
    return Pop(values.data(), count * sizeof(T));
  } else {
    // Element by element; the caller passes an empty vector.
    if (!PopCount(count, MinSize<T>(), maxCount)) return false;
    values.reserve(values.size() + count);
    for (uint32_t i = 0; i < count; ++i) {
      T value;
      if (!Pop(value)) return false;
      values.push_back(std::move(value));
    }
    return true;
  }
}

}  // namespace Kt
