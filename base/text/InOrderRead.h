#pragma once
// A body read field by field in its order, where a body cut short keeps the
// fields read so far and leaves the rest at their defaults. Once one read
// fails the rest of the body counts as missing: the stream is spent, so no
// later field is taken from the bytes behind a refused count.
#include <utility>

#include "base/text/Stream.h"

namespace Kt {

class InOrderRead {
 public:
  explicit InOrderRead(Stream& stream) : stream_(stream) {}

  // A plain value or a text; after a failed read it keeps what it holds.
  template <typename T>
  bool Pop(T& value) {
    return whole_ && Step(stream_.Pop(value));
  }
  // Any read of the stream answering whether it read all it wanted: a
  // record's own reader, a count and its list. It runs after a failed read
  // too, on the spent stream, so that a reader replacing its record leaves
  // the record at its defaults.
  template <typename Read>
  bool Then(Read&& read) {
    const bool read_all = std::forward<Read>(read)(stream_);
    return whole_ && Step(read_all);
  }
  // Every read so far read all it wanted.
  bool Whole() const { return whole_; }
  Stream& Body() { return stream_; }

 private:
  bool Step(bool read);

  Stream& stream_;
  bool whole_ = true;
};

}  // namespace Kt
