/*
 * Formats wide text by walking the format string and handling one conversion at a time. Each
 * conversion is parsed into a Spec, takes its arguments from a shared ArgList in order, and goes
 * to an emitter that checks the argument's kind before it appends anything. The emitters build a
 * prefix and a body and leave the padding to Emit. A false result travels back to FormatList,
 * which copies the conversion's own characters instead and carries on. The parsers move the
 * caller's pointer, so they must run in the order flags, width, precision, size, type.
 */
#include "platform/crt/Format.h"

#include <algorithm>
#include <cstdint>

#include "platform/crt/FloatDigits.h"
#include "platform/crt/Utf8.h"
#include "platform/crt/WideString.h"

namespace crt {
namespace {

// Larger widths and precisions are refused: they come from data and would
// only serve to exhaust memory.
constexpr int kMaxField = 65535;

enum class Size { Default, Short, Long, LongLong, Int32, Int64, SizeT, Wide };

// One parsed conversion.
struct Spec {
  bool left = false;
  bool plus = false;
  bool space = false;
  bool alternate = false;
  bool zero = false;
  int width = 0;
  // Kept apart from 0, because a precision of 0 has its own meaning: "%.0f" shows no decimals,
  // while "%f" falls back to six.
  int precision = -1;  // none
  Size size = Size::Default;
  wchar_t type = 0;
};

// The arguments not yet used.
struct ArgList {
  const FormatArg* next;
  const FormatArg* end;

  const FormatArg* Take() { return next == end ? nullptr : next++; }
};

// Flags may come in any order and may repeat. A leading 0 is always taken here, so "%08d" is the
// zero flag and a width of 8.
void ParseFlags(const wchar_t*& p, Spec& spec) {
  for (;; ++p) {
    switch (*p) {
      case L'-': spec.left = true; break;
      case L'+': spec.plus = true; break;
      case L' ': spec.space = true; break;
      case L'#': spec.alternate = true; break;
      case L'0': spec.zero = true; break;
      default: return;
    }
  }
}

// Digits of a width or precision; false when the value is out of range.
bool ParseNumber(const wchar_t*& p, int& value) {
  // No digits at all leave 0, so "%.f" means precision 0.
  value = 0;
  bool inRange = true;
  for (; *p >= L'0' && *p <= L'9'; ++p) {
    // Digits past the limit are still consumed, so that the whole conversion can be copied on
    // failure, but no longer added. The value therefore stops at 655359 at most and cannot
    // overflow an int.
    if (inRange) value = value * 10 + (*p - L'0');
    if (value > kMaxField) inRange = false;
  }
  return inRange;
}

// A '*' field: the next argument, which must be an integer.
bool TakeStarField(ArgList& args, int& value) {
  // The argument is used up even when it is refused, which keeps later conversions in step with
  // theirs.
  const FormatArg* arg = args.Take();
  if (arg == nullptr || !arg->IsInteger()) return false;
  const auto field = static_cast<int32_t>(arg->bits());
  if (field > kMaxField || field < -kMaxField) return false;
  value = field;
  return true;
}

bool ParseWidth(const wchar_t*& p, Spec& spec, ArgList& args) {
  if (*p != L'*') return ParseNumber(p, spec.width);
  ++p;
  if (!TakeStarField(args, spec.width)) return false;
  // A negative width from an argument means left alignment: -5 acts like "%-5d".
  if (spec.width < 0) {
    spec.left = true;
    spec.width = -spec.width;
  }
  return true;
}

bool ParsePrecision(const wchar_t*& p, Spec& spec, ArgList& args) {
  if (*p != L'.') return true;
  ++p;
  if (*p != L'*') return ParseNumber(p, spec.precision);
  ++p;
  if (!TakeStarField(args, spec.precision)) return false;
  // A negative precision from an argument counts as none given.
  if (spec.precision < 0) spec.precision = -1;
  return true;
}

void ParseSize(const wchar_t*& p, Spec& spec) {
  switch (*p) {
    case L'h':
      spec.size = Size::Short;
      ++p;
      break;
    case L'l':
      ++p;
      spec.size = *p == L'l' ? (++p, Size::LongLong) : Size::Long;
      break;
    case L'w':
      spec.size = Size::Wide;
      ++p;
      break;
    case L'L':
      ++p;
      break;
    case L'I':
      ++p;
      if (p[0] == L'6' && p[1] == L'4') {
        spec.size = Size::Int64;
        p += 2;
      } else if (p[0] == L'3' && p[1] == L'2') {
        spec.size = Size::Int32;
        p += 2;
      } else {
        spec.size = Size::SizeT;
      }
      break;
    default:
      break;
  }
}

int IntegerBits(Size size) {
  switch (size) {
    case Size::Short: return 16;
    case Size::LongLong:
    case Size::Int64:
    case Size::SizeT: return 64;
    // Covers no prefix, l, I32 and w; l stays at 32 bits even where the platform's own long is
    // wider.
    default: return 32;
  }
}

// Writes prefix (sign, "0x") and body padded to the width.
void Emit(std::wstring& out, const Spec& spec, const std::wstring& prefix,
          const std::wstring& body) {
  // Lengths are in UTF-16 units, so a character above U+FFFF fills two places of the width. Spaces
  // go before the prefix but zeros after it: -42 with "%06d" gives "-00042". Left alignment
  // overrides the zero flag.
  const size_t length = Utf16Length(prefix) + Utf16Length(body);
  const size_t padding = static_cast<size_t>(spec.width) > length ? spec.width - length : 0;
  if (!spec.left && !spec.zero) out.append(padding, L' ');
  out += prefix;
  if (!spec.left && spec.zero) out.append(padding, L'0');
  out += body;
  if (spec.left) out.append(padding, L' ');
}

std::wstring Widen(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

std::wstring Digits(uint64_t value, unsigned base, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::wstring text;
  // Zero gives an empty text; the caller's minimum length supplies its digits.
  for (; value != 0; value /= base) text.insert(text.begin(), static_cast<wchar_t>(digits[value % base]));
  return text;
}

bool EmitInteger(std::wstring& out, Spec spec, const FormatArg& arg) {
  if (!arg.IsInteger()) return false;
  const int bits = IntegerBits(spec.size);
  const uint64_t mask = bits == 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1;
  // Bits above the conversion's size are dropped before the sign is read: 65535 with "%hd" has bit
  // 15 set and prints "-1", while "%hu" prints "65535".
  uint64_t value = arg.bits() & mask;
  const bool isSigned = spec.type == L'd' || spec.type == L'i';
  const bool negative = isSigned && ((value >> (bits - 1)) & 1) != 0;
  // Negating in unsigned arithmetic also handles the lowest value, whose magnitude has no signed
  // form of the same size.
  if (negative) value = (~value + 1) & mask;

  const unsigned base = spec.type == L'o' ? 8 : (spec.type == L'x' || spec.type == L'X') ? 16 : 10;
  std::wstring body = Digits(value, base, spec.type == L'X');
  // An explicit precision cancels zero padding, so "%08.3d" of 5 is five spaces and "005". The
  // spec is a by-value copy, which makes this change local.
  if (spec.precision >= 0) spec.zero = false;
  const size_t minimum = spec.precision >= 0 ? static_cast<size_t>(spec.precision) : 1;
  if (body.size() < minimum) body.insert(0, minimum - body.size(), L'0');
  // Adds a zero only where none leads already; "%#.0o" of 0 has an empty body here and becomes
  // "0".
  if (spec.alternate && base == 8 && (body.empty() || body[0] != L'0')) body.insert(0, 1, L'0');

  std::wstring prefix;
  if (negative) prefix = L"-";
  else if (isSigned && spec.plus) prefix = L"+";
  else if (isSigned && spec.space) prefix = L" ";
  if (spec.alternate && base == 16 && value != 0) prefix = spec.type == L'X' ? L"0X" : L"0x";
  Emit(out, spec, prefix, body);
  return true;
}

bool EmitFloat(std::wstring& out, const Spec& spec, const FormatArg& arg) {
  if (arg.kind() != FormatArg::Kind::Floating) return false;
  const FloatDigits digits(arg.floating());
  const int precision = spec.precision >= 0 ? spec.precision : 6;
  const bool upper = spec.type == L'E' || spec.type == L'G';
  std::string body;
  if (spec.type == L'f') body = digits.Fixed(precision);
  else if (spec.type == L'e' || spec.type == L'E') body = digits.Exponent(precision, upper);
  else body = digits.General(precision, upper, spec.alternate);
  if (spec.alternate && body.find('.') == std::string::npos) {
    // The point goes before the exponent mark, or at the end when there is none: "%#.0e" of 3
    // gives "3.e+000" and "%#.0f" gives "3.".
    body.insert(std::min(body.find_first_of("eE"), body.size()), 1, '.');
  }

  std::wstring prefix;
  if (digits.negative()) prefix = L"-";
  else if (spec.plus) prefix = L"+";
  else if (spec.space) prefix = L" ";
  Emit(out, spec, prefix, Widen(body));
  return true;
}

bool NarrowCharacters(Size size, wchar_t type) {
  // A size prefix outranks the letter's case: "%hs" is narrow and "%lS" is wide.
  if (size == Size::Short) return true;
  if (size == Size::Long || size == Size::Wide) return false;
  return type == L'S' || type == L'C';
}

bool EmitCharacter(std::wstring& out, const Spec& spec, const FormatArg& arg) {
  if (!arg.IsInteger()) return false;
  wchar_t character;
  if (NarrowCharacters(spec.size, spec.type)) {
    // One byte of UTF-8 is a character only below 0x80.
    const auto byte = static_cast<unsigned char>(arg.bits());
    if (byte >= 0x80) return false;
    character = static_cast<wchar_t>(byte);
  } else {
    // A code point as passed here, else the 16-bit unit a Windows wchar_t keeps.
    const auto code = static_cast<uint32_t>(arg.bits());
    // Values beyond the last code point keep their low 16 bits, so 0xFFFF0041 prints "A".
    character = static_cast<wchar_t>(code <= 0x10FFFF ? code : code & 0xFFFF);
  }
  Emit(out, spec, std::wstring(), std::wstring(1, character));
  return true;
}

// The longest start of the text within `precision` UTF-16 code units.
std::wstring CutWide(const wchar_t* text, int precision) {
  std::wstring cut;
  size_t units = 0;
  for (; *text != L'\0'; ++text) {
    units += static_cast<uint32_t>(*text) >= 0x10000 ? 2 : 1;
    // The units are added before the test, so a character that would cross the limit is left out
    // whole: precision 1 on one above U+FFFF gives an empty text.
    if (precision >= 0 && units > static_cast<size_t>(precision)) break;
    cut += *text;
  }
  return cut;
}

// UTF-8 text widened, at most `precision` bytes of it in whole characters;
// false when it is not valid UTF-8.
bool WidenNarrow(const char* text, int precision, std::wstring& wide) {
  size_t used = 0;
  while (text[used] != '\0') {
    // No length is known, so the decoder gets the largest size and the terminator ends the loop.
    const Utf8Sequence sequence = DecodeUtf8(text + used, static_cast<size_t>(-1));
    if (!sequence.valid) return false;
    // Precision counts bytes here: "a€" at precision 3 needs 1 + 3 bytes, so only "a" is kept.
    // Validity is tested first, so a bad sequence right at the cut still fails the conversion.
    if (precision >= 0 && used + sequence.length > static_cast<size_t>(precision)) break;
    wide += static_cast<wchar_t>(sequence.code);
    used += sequence.length;
  }
  return true;
}

bool EmitText(std::wstring& out, const Spec& spec, const FormatArg& arg) {
  const bool narrow = NarrowCharacters(spec.size, spec.type);
  std::wstring body;
  if (!narrow && arg.kind() == FormatArg::Kind::WideText) {
    body = CutWide(arg.wide() != nullptr ? arg.wide() : L"(null)", spec.precision);
  } else if (narrow && arg.kind() == FormatArg::Kind::NarrowText) {
    if (!WidenNarrow(arg.narrow() != nullptr ? arg.narrow() : "(null)", spec.precision, body)) {
      return false;
    }
  } else {
    return false;
  }
  Emit(out, spec, std::wstring(), body);
  return true;
}

bool EmitPointer(std::wstring& out, const Spec& spec, const FormatArg& arg) {
  const FormatArg::Kind kind = arg.kind();
  if (kind != FormatArg::Kind::Pointer && kind != FormatArg::Kind::WideText &&
      kind != FormatArg::Kind::NarrowText) {
    return false;
  }
  // Text arguments are printed by address, not content. Precision and the # flag have no effect;
  // 0x1A2B gives "00001A2B".
  std::wstring body = Digits(reinterpret_cast<uintptr_t>(arg.address()), 16, true);
  if (body.size() < 8) body.insert(0, 8 - body.size(), L'0');
  Emit(out, spec, std::wstring(), body);
  return true;
}

bool EmitConversion(std::wstring& out, const Spec& spec, const FormatArg& arg) {
  switch (spec.type) {
    case L'd': case L'i': case L'u': case L'o': case L'x': case L'X':
      return EmitInteger(out, spec, arg);
    case L'e': case L'E': case L'f': case L'g': case L'G':
      return EmitFloat(out, spec, arg);
    case L'c': case L'C':
      return EmitCharacter(out, spec, arg);
    case L's': case L'S':
      return EmitText(out, spec, arg);
    case L'p':
      return EmitPointer(out, spec, arg);
    default:
      return false;
  }
}

bool KnownType(wchar_t type) {
  return type != L'\0' && std::wstring_view(L"diuoxXeEfgGcCsSp").find(type) != std::wstring_view::npos;
}

// One conversion, `p` just after its '%'; on return `p` is past it. Appends
// nothing and returns false when the conversion cannot be made.
bool ConvertSpec(const wchar_t*& p, ArgList& args, std::wstring& out) {
  Spec spec;
  ParseFlags(p, spec);
  bool fieldsValid = ParseWidth(p, spec, args);
  // ParsePrecision stands first so that it runs even after a bad width; otherwise its characters
  // and its star argument would be left for whatever follows.
  fieldsValid = ParsePrecision(p, spec, args) && fieldsValid;
  ParseSize(p, spec);
  spec.type = *p;
  // The pointer stays on the terminator, which ends the loop in FormatList; stepping over it would
  // read past the format.
  if (spec.type == L'\0') return false;
  ++p;
  // An unknown type returns before a value argument is taken, so the next conversion gets that
  // argument.
  if (!KnownType(spec.type)) return false;
  const FormatArg* arg = args.Take();
  return fieldsValid && arg != nullptr && EmitConversion(out, spec, *arg);
}

}  // namespace

bool FormatList(std::wstring& out, const wchar_t* format, const FormatArg* args, size_t count) {
  // The format must not point into this string, which is emptied before the format is read.
  out.clear();
  if (format == nullptr) return false;
  ArgList list{args, args + count};
  bool formatted = true;
  for (const wchar_t* p = format; *p != L'\0';) {
    if (*p != L'%') {
      out += *p++;
    } else if (p[1] == L'%') {
      out += L'%';
      p += 2;
    } else {
      const wchar_t* start = p++;
      if (!ConvertSpec(p, list, out)) {
        // Copies from the percent sign up to where parsing stopped, so the failed conversion shows
        // as it was written.
        out.append(start, p);
        formatted = false;
      }
    }
  }
  return formatted;
}

int CopyFormatted(wchar_t* buffer, size_t count, const std::wstring& text, bool formatted) {
  if (buffer == nullptr || count == 0) return -1;
  // Room is measured in UTF-16 units, but the result counts wchar_t elements. With 32-bit wchar_t,
  // one character above U+FFFF needs a count of 3 and returns 1.
  if (!formatted || Utf16Length(text) + 1 > count) {
    buffer[0] = L'\0';
    return -1;
  }
  std::copy(text.begin(), text.end(), buffer);
  buffer[text.size()] = L'\0';
  return static_cast<int>(text.size());
}

}  // namespace crt
