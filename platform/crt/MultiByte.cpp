#include "platform/crt/MultiByte.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/crt/Utf8.h"

namespace crt {
namespace {

enum class Step { End, Invalid, Character };

// One character of the converted text: its elements and how much of the
// count (UTF-16 units or bytes) it uses.
template <class Out>
struct Piece {
  Out elements[4];
  size_t length;
  size_t measure;
};

class Utf8Reader {
 public:
  explicit Utf8Reader(const char* text) : p_(text) {}

  Step Next(Piece<wchar_t>& piece) {
    if (*p_ == '\0') return Step::End;
    const Utf8Sequence sequence = DecodeUtf8(p_, static_cast<size_t>(-1));
    if (!sequence.valid) return Step::Invalid;
    p_ += sequence.length;
    piece.elements[0] = static_cast<wchar_t>(sequence.code);
    piece.length = 1;
    piece.measure = sequence.code >= 0x10000 ? 2 : 1;
    return Step::Character;
  }

 private:
  const char* p_;
};

class WideReader {
 public:
  explicit WideReader(const wchar_t* text) : p_(text) {}

  Step Next(Piece<char>& piece) {
    if (*p_ == L'\0') return Step::End;
    const auto code = static_cast<char32_t>(*p_++);
    piece.length = EncodeUtf8(code, piece.elements);
    piece.measure = piece.length;
    return piece.length == 0 ? Step::Invalid : Step::Character;
  }

 private:
  const wchar_t* p_;
};

// Where the text stands after each whole character.
struct Boundary {
  size_t measure;
  size_t elements;
};

template <class Out, class Reader>
errno_t Convert(size_t* converted, Out* destination, size_t size, Reader reader, size_t count) {
  const bool counting = destination == nullptr;
  const size_t limit = counting ? static_cast<size_t>(-1) : std::min(count, size);

  std::basic_string<Out> text;
  std::vector<Boundary> boundaries{{0, 0}};
  bool stoppedAtLimit = false;
  Piece<Out> piece;
  for (;;) {
    // Nothing is read once the limit is reached.
    if (boundaries.back().measure == limit) {
      stoppedAtLimit = true;
      break;
    }
    const Step step = reader.Next(piece);
    if (step == Step::End) break;
    if (step == Step::Invalid) return kEilseq;
    if (boundaries.back().measure + piece.measure > limit) {
      stoppedAtLimit = true;
      break;
    }
    text.append(piece.elements, piece.length);
    boundaries.push_back({boundaries.back().measure + piece.measure, text.size()});
  }

  errno_t result = 0;
  if (!counting) {
    // The runtime fills the destination up to the limit before it finds
    // that the terminator has no room.
    const size_t wanted = (stoppedAtLimit ? limit : boundaries.back().measure) + 1;
    if (wanted > size) {
      if (count != kTruncate) return kErange;
      while (boundaries.back().measure + 1 > size) boundaries.pop_back();
      text.resize(boundaries.back().elements);
      result = kStruncate;
    }
    std::copy(text.begin(), text.end(), destination);
    destination[text.size()] = Out();
  }
  if (converted != nullptr) *converted = boundaries.back().measure + 1;
  return result;
}

// Validation and clean-up shared by both directions.
template <class Out, class In, class Reader>
errno_t ConvertChecked(size_t* converted, Out* destination, size_t size, const In* source,
                       size_t count) {
  if ((destination == nullptr) != (size == 0)) return kEinval;
  if (destination != nullptr) destination[0] = Out();
  if (converted != nullptr) *converted = 0;
  if (source == nullptr) return kEinval;
  const errno_t result = Convert(converted, destination, size, Reader(source), count);
  if (result != 0 && result != kStruncate && destination != nullptr) destination[0] = Out();
  return result;
}

}  // namespace

errno_t mbstowcs_s(size_t* converted, wchar_t* destination, size_t size, const char* source,
                   size_t count) {
  return ConvertChecked<wchar_t, char, Utf8Reader>(converted, destination, size, source, count);
}

errno_t wcstombs_s(size_t* converted, char* destination, size_t size, const wchar_t* source,
                   size_t count) {
  return ConvertChecked<char, wchar_t, WideReader>(converted, destination, size, source, count);
}

}  // namespace crt
