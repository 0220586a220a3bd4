/*
 * Builds the byte strings that tests compare against, either from annotated hex text or piece by
 * piece. Fixture resolves a path under the repository root, reads the whole file and, for a name
 * ending in ".hex", passes the text through HexBytes. The Put helpers append to the caller's
 * buffer, the wider ones by way of the narrower, so byte order is decided in PutU16 alone. PcmWave
 * combines both ways to lay out a complete sound file.
 */
#include "testing/Fixture.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vtest {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool EndsWith(const std::string& s, std::string_view tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

Bytes HexBytes(std::string_view text) {
  Bytes out;
  // The first digit of a pair waits here, and -1 means none is waiting. For "4a", 4 is kept, then
  // 4 * 16 + 10 gives 0x4A.
  int high = -1;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Stops on the newline, which the loop's own increment then steps over.
    if (c == '#') {
      while (i < text.size() && text[i] != '\n') ++i;
      continue;
    }
    // A waiting digit survives white space and comments, so "4 1" also reads as 0x41.
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    const int d = HexDigit(c);
    if (d < 0) throw std::invalid_argument("hex fixture: unexpected character '" + std::string(1, c) + "'");
    if (high < 0) {
      high = d;
    } else {
      out.push_back(static_cast<uint8_t>(high * 16 + d));
      high = -1;
    }
  }
  if (high >= 0) throw std::invalid_argument("hex fixture: odd number of hex digits");
  return out;
}

std::string RepoPath(const std::string& relative) {
  return std::string(VAELORN_REPO_DIR) + "/" + relative;
}

Bytes Fixture(const std::string& relative) {
  const std::string path = RepoPath(relative);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("fixture not found: " + path);
  // The extra parentheses keep this from being parsed as a function declaration.
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (EndsWith(path, ".hex")) return HexBytes(content);
  return Bytes(content.begin(), content.end());
}

void PutU16(Bytes& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(Bytes& out, uint32_t v) {
  PutU16(out, static_cast<uint16_t>(v));
  PutU16(out, static_cast<uint16_t>(v >> 16));
}

void PutU64(Bytes& out, uint64_t v) {
  PutU32(out, static_cast<uint32_t>(v));
  PutU32(out, static_cast<uint32_t>(v >> 32));
}

Bytes TextBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

void PutUtf16(Bytes& out, std::u16string_view text) {
  for (char16_t c : text) PutU16(out, static_cast<uint16_t>(c));
}

Bytes PcmWave(uint32_t frames) {
  Bytes out = HexBytes("52 49 46 46");  // "RIFF"
  // The size counts all that follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data
  // header, then the samples. Ten frames give 56, in a file of 64 bytes.
  PutU32(out, 36 + frames * 2);
  Bytes format = HexBytes("57 41 56 45 66 6d 74 20");  // "WAVEfmt "
  out.insert(out.end(), format.begin(), format.end());
  PutU32(out, 16);
  PutU16(out, 1);     // PCM
  PutU16(out, 1);     // mono
  PutU32(out, 1000);  // frames a second
  PutU32(out, 2000);  // bytes a second
  PutU16(out, 2);     // frame size
  PutU16(out, 16);    // bits
  Bytes data = HexBytes("64 61 74 61");  // "data"
  out.insert(out.end(), data.begin(), data.end());
  PutU32(out, frames * 2);
  // Zero samples are silence in signed 16-bit sound.
  out.resize(out.size() + frames * 2, 0);
  return out;
}

}  // namespace vtest
