#pragma once
// Interface texts by number and item value placeholders. Script calls with
// a window are CallScript(name, window, number) of ScriptCall.h.
#include <cstdint>
#include <string>

#include "base/text/vstring.h"

// The interface text of the number; an empty text before the table exists.
const std::wstring& TTW(int32_t number);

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
