#pragma once
// Utility functions of the client binding: 64-bit keys whose halves travel
// as two u32 values, and character name lists joined by ";".
#include <cstddef>
#include <cstdint>
#include <vector>

class CZRCharacter;

// A short start-up: Korean locale, initialise, then register the window for
// message 1124, each step only after the one before succeeded; 1 when all did.
uint32_t StartZRClient(uint32_t gameCode, uint32_t window);

// Creates the folder before every "\" of the path (the part after the last
// one is a file name); returns the path's length, or 0 for a null path or
// one longer than 259 characters, which creates nothing.
size_t CreateDirectoryPath(const char16_t* path);

uint64_t MakeKey64(uint32_t high, uint32_t low);
uint32_t GetKeyHigh(uint64_t key);
uint32_t GetKeyLow(uint64_t key);

// Copies the text behind *length when it fits with its terminator in the
// buffer's capacity (in characters); 0 and nothing written otherwise.
uint32_t AppendText(char16_t* buffer, size_t capacity, const char16_t* text, size_t* length);
// The names of the characters joined by ";": 1 when anything was written,
// 0 for an empty result or as soon as one name does not fit.
uint32_t JoinCharacterNames(const std::vector<CZRCharacter>& characters, char16_t* buffer, size_t capacity);
// One character per non-empty ";" piece (blanks, tabs and line breaks
// removed), each with `number` as its first key; 1 when any was added.
uint32_t SplitCharacterNames(const char16_t* text, std::vector<CZRCharacter>& characters, uint32_t number);
