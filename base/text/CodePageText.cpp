/*
 * Converts between UTF-16 units and code page bytes through iconv. Both public functions use
 * little-endian byte pairs as the form in between and share one conversion loop, which either
 * converts the whole input or empties the output.
 */
#include "base/text/CodePageText.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

// Runs iconv over the whole input; false on any unconvertible or incomplete
// sequence.
bool Convert(const char* from, const char* to, const char* input, size_t inputSize, std::string& out) {
  out.clear();
  // iconv_open takes the target encoding first, the reverse of this function's parameters.
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::vector<char> chunk(4096);
  char* in = const_cast<char*>(input);
  size_t inLeft = inputSize;
  bool ok = true;
  while (inLeft > 0) {
    char* dst = chunk.data();
    size_t dstLeft = chunk.size();
    const size_t rc = iconv(cd, &in, &inLeft, &dst, &dstLeft);
    out.append(chunk.data(), chunk.size() - dstLeft);
    // E2BIG only means the chunk is full: its contents are already appended and iconv has advanced
    // the input, so the loop goes on with an empty chunk.
    if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
      ok = false;
      break;
    }
  }
  if (ok) {
    char* dst = chunk.data();
    size_t dstLeft = chunk.size();
    // A call without input writes the closing shift sequence that a stateful encoding may need.
    ok = iconv(cd, nullptr, nullptr, &dst, &dstLeft) != static_cast<size_t>(-1);
    out.append(chunk.data(), chunk.size() - dstLeft);
  }
  iconv_close(cd);
  if (!ok) out.clear();
  return ok;
}

}  // namespace

bool CodePageToUtf16(std::string_view bytes, const char* codePage, std::u16string& out) {
  out.clear();
  if (codePage == nullptr) return false;
  std::string units;
  if (!Convert(codePage, "UTF-16LE", bytes.data(), bytes.size(), units)) return false;
  // Two bytes make one unit, low byte first: 0x42, 0x30 become 0x3042.
  out.resize(units.size() / 2);
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<char16_t>(static_cast<uint8_t>(units[2 * i]) |
                                   static_cast<uint8_t>(units[2 * i + 1]) << 8);
  }
  return true;
}

bool Utf16ToCodePage(std::u16string_view text, const char* codePage, std::string& out) {
  out.clear();
  if (codePage == nullptr) return false;
  // Splitting the units by hand gives the little-endian order named to iconv on any host.
  std::string units(text.size() * 2, '\0');
  for (size_t i = 0; i < text.size(); ++i) {
    units[2 * i] = static_cast<char>(text[i] & 0xFF);
    units[2 * i + 1] = static_cast<char>(text[i] >> 8);
  }
  return Convert("UTF-16LE", codePage, units.data(), units.size(), out);
}
