#pragma once
// Interface texts by number and item value placeholders. Script calls with
// a window are CallScript(name, window, number) of ScriptCall.h.
#include <cstdint>
#include <string>

#include "base/text/vstring.h"
#include "platform/crt/Format.h"

// The interface text of the number; an empty text before the table exists.
const std::wstring& TTW(int32_t number);

// Cuts a text to a buffer of that many UTF-16 units with its terminator,
// never inside a character above U+FFFF; 0 is no buffer (nothing is cut).
void FitTextBuffer(std::wstring& text, size_t bufferUnits);

// The interface text of the number as a format of the arguments, cut at a
// whole character to a buffer of the UTF-16 units, its terminator included.
// A text from the table whose conversions do not fit the arguments is shown
// as written.
template <class... Args>
std::wstring FormatTTW(int32_t number, size_t bufferUnits, const Args&... args) {
  const std::wstring& format = TTW(number);
  std::wstring out;
  if (!crt::TryFormat(out, format.c_str(), args...)) out = format;
  FitTextBuffer(out, bufferUnits);
  return out;
}

// Logs once per text number that its conversions do not fit the arguments.
void ReportTextFormatMismatch(int32_t number);

// As FormatTTW, but a text whose conversions do not fit the arguments gives
// the empty text (logged once per number).
template <class... Args>
std::wstring FormatTTWOrEmpty(int32_t number, size_t bufferUnits, const Args&... args) {
  std::wstring out;
  if (!crt::TryFormat(out, TTW(number).c_str(), args...)) {
    ReportTextFormatMismatch(number);
    return std::wstring();
  }
  FitTextBuffer(out, bufferUnits);
  return out;
}

class CItemDef;

// Every "%ITEM_NAME%" of the text becomes the definition's name (its
// definition string); an empty text when the definition has none.
void ReplaceItemNameTag(std::wstring& text, const CItemDef& definition);

// The four custom-value placeholders of item texts and their abilities.
struct ItemCustomValue {
  const wchar_t* placeholder;
  uint16_t ability;
};
extern const ItemCustomValue ITEM_CUSTOM_VALUES[4];

// Puts each non-zero custom value of the definition into its placeholder;
// true when any of the four values is not 0. Def has GetAbil(type).
template <typename Def>
bool ReplaceItemCustomValues(const Def* definition, Kt::vstring& text) {
  if (definition == nullptr) return false;
  bool any = false;
  for (const ItemCustomValue& row : ITEM_CUSTOM_VALUES) {
    int value = definition->GetAbil(row.ability);
    if (value == 0) continue;
    text.Replace(row.placeholder, value);
    any = true;
  }
  return any;
}
