/*
 * Looks up a colour text, appends it wrapped in the tag format, and returns the same text parsed
 * as a number, so tag and value agree.
 */
#include "client/uiscript/GradeColorTexts.h"

#include <cwchar>

#include "client/script/InterfaceText.h"

namespace {

constexpr size_t kColorTagUnits = 260;

// Text 4000 formatted with the colour text; the colour read as hexadecimal.
uint32_t AppendColorTag(int32_t colourTextNo, std::wstring& text) {
  const std::wstring& colour = TTW(colourTextNo);
  text += FormatTTW(4000, kColorTagUnits, colour.c_str());
  // Parsing stops at the first non-hexadecimal character; without any leading digits the result is
  // 0.
  return static_cast<uint32_t>(std::wcstoul(colour.c_str(), nullptr, 16));
}

}  // namespace

uint32_t AppendGradeColor(int32_t grade, bool special, std::wstring& text) {
  return AppendColorTag(special ? 4097 : 4100 + grade, text);
}

uint32_t GetGradeColorValue(int32_t index, std::wstring& out) { return AppendColorTag(4203 + index, out); }
