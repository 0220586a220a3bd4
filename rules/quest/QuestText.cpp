/*
 * Turns narrow XML attribute text into wide strings, pieces and numbers. The numeric readers go
 * through the splitter, and the narrow overload widens its text first, so "3/7" becomes 3 and 7
 * from either kind of string.
 */
#include "rules/quest/QuestText.h"

#include <tinyxml.h>

#include <cstring>
#include <list>

#include "rules/skills/TextFunctions.h"

namespace questtext {

// The element must not be null, and the comparison is case-sensitive.
bool Named(const TiXmlElement* element, const char* name) { return std::strcmp(element->Value(), name) == 0; }

std::wstring Wide(const char* text) {
  std::wstring out;
  SafeUNI(out, text);
  return out;
}

std::wstring WideAttribute(const TiXmlElement* element, const char* name) { return Wide(element->Attribute(name)); }

std::vector<std::wstring> SlashPieces(const std::wstring& text) {
  std::list<std::wstring> pieces;
  SplitString(text, pieces, L"/");
  return std::vector<std::wstring>(pieces.begin(), pieces.end());
}

std::vector<int32_t> SlashNumbers(const std::wstring& text) {
  std::vector<int32_t> numbers;
  for (const std::wstring& piece : SlashPieces(text)) numbers.push_back(AtoiWString(piece));
  return numbers;
}

std::vector<int32_t> SlashNumbers(const char* text) { return SlashNumbers(Wide(text)); }

}  // namespace questtext
