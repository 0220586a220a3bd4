#pragma once
// Encoded single files and stored pack entries. An encoded file is
//   head 1 | size block (content size u32, stored size u32, compressed flag
//   byte), enciphered with head 1 | head 2 | stored bytes, enciphered with
//   head 2
// where the stored bytes are the zlib stream of the content when that is no
// longer than the content, else the content itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Kt {

// Inflates data, a zlib stream, in place to exactly contentSize bytes. False,
// with data emptied, for a broken or short stream and for a content size that
// no deflate stream of this length can give.
bool InflateToSize(std::vector<uint8_t>& data, uint32_t contentSize);

// Replaces the file with the encoded form of the bytes; the old file stays
// untouched when anything fails. False for no bytes or more than 32 bits can
// count.
bool WriteEncodedFile(const std::wstring& path, const uint8_t* data, size_t length);
bool WriteEncodedFile(const std::wstring& path, const std::vector<uint8_t>& data);

// Reads an encoded file or a whole encoded file held in memory into out.
// False when the file cannot be read, a piece lies outside it, a check does
// not match or the stored bytes do not inflate to the content size; out may
// then hold part of the work and is to be discarded. A content size of 0
// gives true and leaves out as it was.
bool ReadEncodedFile(const std::wstring& path, std::vector<uint8_t>& out);
bool ReadEncodedBuffer(const std::vector<uint8_t>& source, std::vector<uint8_t>& out);

// Decodes one stored entry laid out as [head when encoded][stored bytes] at
// the start of source into out, with the same failures. A content size of 0
// gives true and leaves out as it was.
bool DecodeStoredEntry(uint32_t contentSize, uint32_t storedSize, bool compressed, bool encoded,
                       const std::vector<uint8_t>& source, std::vector<uint8_t>& out);
bool DecodeStoredEntry(uint32_t contentSize, uint32_t storedSize, bool compressed, bool encoded,
                       const uint8_t* source, size_t sourceSize, std::vector<uint8_t>& out);

}  // namespace Kt
