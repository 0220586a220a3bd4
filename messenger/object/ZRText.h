#pragma once
// Fixed text fields: an array of N + 1 UTF-16 units that always ends in a
// terminator, so it holds at most N units.
#include <cstddef>
#include <string>

class CZRSerializableDecoder;

// Copies at most capacity - 1 units and a terminator; null gives empty.
void CopyZRText(char16_t* destination, size_t capacity, const char16_t* source);

template <size_t N>
void CopyZRText(char16_t (&destination)[N], const char16_t* source) {
  CopyZRText(destination, N, source);
}

// Reads a wide string into the array, keeping what fits.
void ReadZRText(CZRSerializableDecoder& decoder, char16_t* destination, size_t capacity);

template <size_t N>
void ReadZRText(CZRSerializableDecoder& decoder, char16_t (&destination)[N]) {
  ReadZRText(decoder, destination, N);
}

// Zeroes a text that held a secret, in a way the compiler keeps.
void WipeZRText(char16_t* text, size_t capacity);

template <size_t N>
void WipeZRText(char16_t (&text)[N]) {
  WipeZRText(text, N);
}

// Between the library's UTF-16 texts and the program's wide texts; pairs of
// surrogates become one character and back.
std::wstring ZRTextToWide(const char16_t* text);
std::u16string WideToZRText(const std::wstring& text);
