#pragma once
// A free property of a markup tag (a link's data): key, value and the bytes
// of a quoted value.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace XUI {

struct tagStyleProperty {
  std::wstring kKey;
  std::wstring kValue;
  std::vector<uint8_t> kData;
};

using StylePropertyList = std::list<tagStyleProperty>;

}  // namespace XUI
