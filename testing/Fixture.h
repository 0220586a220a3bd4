#pragma once
// Byte fixtures for tests. A fixture is written by hand from a format's
// description, never produced by our own writer, so that a test compares our
// code against the format rather than against itself.
//
// Fixture files live in a library's tests/data/ folder. A ".hex" file holds
// pairs of hexadecimal digits separated by any white space; '#' starts a
// comment that runs to the end of the line, so each field can be annotated.
// Any other file is taken byte for byte.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vtest {

using Bytes = std::vector<uint8_t>;

// Parses hex text as described above; throws std::invalid_argument on a
// stray character or an odd number of digits.
Bytes HexBytes(std::string_view text);

// Absolute path of a file given relative to the repository root.
std::string RepoPath(const std::string& relative);

// Loads a fixture named relative to the repository root
// ("base/tests/data/head.hex"); throws std::runtime_error if it is missing.
Bytes Fixture(const std::string& relative);

// Little-endian helpers for building fixtures inside a test.
void PutU16(Bytes& out, uint16_t v);
void PutU32(Bytes& out, uint32_t v);
void PutU64(Bytes& out, uint64_t v);
// The bytes of a text, no terminator.
Bytes TextBytes(std::string_view text);
// UTF-16LE code units of an ASCII/BMP text, no terminator.
void PutUtf16(Bytes& out, std::u16string_view text);

// A RIFF WAVE image of 16-bit mono silence at 1000 frames a second, so that
// `frames` is also its length in milliseconds.
Bytes PcmWave(uint32_t frames);

}  // namespace vtest
