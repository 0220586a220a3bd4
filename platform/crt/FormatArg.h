#pragma once
// One argument of the project formatter (Format.h): the value and the kind
// of value the caller actually passed, so that every conversion can be
// checked against it.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace crt {

class FormatArg {
 public:
  enum class Kind { Signed, Unsigned, Floating, WideText, NarrowText, Pointer };

  // Integers (bool, characters and enumerations included) and floats.
  template <class T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>, int> = 0>
  FormatArg(T value) {
    Set(value);
  }
  FormatArg(const wchar_t* text) : kind_(Kind::WideText) { value_.wide = text; }
  FormatArg(const char* text) : kind_(Kind::NarrowText) { value_.narrow = text; }
  FormatArg(const void* pointer) : kind_(Kind::Pointer) { value_.pointer = pointer; }
  FormatArg(std::nullptr_t) : FormatArg(static_cast<const void*>(nullptr)) {}
  // Text objects with a c_str() (std::wstring, std::string, Kt::vstring);
  // the object must outlive the formatting call, as any argument does.
  template <class Text, class = decltype(FormatArg(std::declval<const Text&>().c_str()))>
  FormatArg(const Text& text) : FormatArg(text.c_str()) {}

  Kind kind() const { return kind_; }
  bool IsInteger() const { return kind_ == Kind::Signed || kind_ == Kind::Unsigned; }
  // The integer's two's complement bits, sign-extended to 64.
  uint64_t bits() const { return value_.bits; }
  double floating() const { return value_.floating; }
  const wchar_t* wide() const { return value_.wide; }
  const char* narrow() const { return value_.narrow; }
  // The address held by a pointer or a text argument.
  const void* address() const;

 private:
  template <class T>
  void Set(T value) {
    if constexpr (std::is_enum_v<T>) {
      Set(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
      kind_ = Kind::Floating;
      value_.floating = static_cast<double>(value);
    } else if constexpr (std::is_signed_v<T>) {
      kind_ = Kind::Signed;
      value_.bits = static_cast<uint64_t>(static_cast<int64_t>(value));
    } else {
      kind_ = Kind::Unsigned;
      value_.bits = static_cast<uint64_t>(value);
    }
  }

  Kind kind_ = Kind::Signed;
  union {
    uint64_t bits;
    double floating;
    const wchar_t* wide;
    const char* narrow;
    const void* pointer;
  } value_{};
};

}  // namespace crt
