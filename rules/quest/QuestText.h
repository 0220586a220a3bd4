#pragma once
// How the quest and mission readers take texts and number lists from XML
// attributes, and match element names.
#include <cstdint>
#include <string>
#include <vector>

class TiXmlElement;

namespace questtext {

// The element's name is exactly the given one.
bool Named(const TiXmlElement* element, const char* name);

// Narrow text as wide text; empty when absent.
std::wstring Wide(const char* text);
std::wstring WideAttribute(const TiXmlElement* element, const char* name);
// The pieces between "/", empty ones dropped; a text without any piece is
// its own one piece.
std::vector<std::wstring> SlashPieces(const std::wstring& text);
// Each piece as a decimal number (0 when it holds none).
std::vector<int32_t> SlashNumbers(const std::wstring& text);
// The same for a narrow text; empty when absent.
std::vector<int32_t> SlashNumbers(const char* text);

}  // namespace questtext
