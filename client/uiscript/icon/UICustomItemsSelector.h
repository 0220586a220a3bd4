#pragma once
// The custom item selector: a window listing the items that can serve one
// use, one line each; the line the player clicks hands its request to the
// OK button, whose press closes the window and carries the request out.
#include <cstdint>
#include <map>
#include <string>

struct lua_State;
class lwUIWnd;

namespace Kt {
class Stream;
}

namespace UICustomItemsSelector {

// What a line asks for, stored as the line's (and once chosen, the OK
// button's) custom data.
struct SelectorRequest {
  int32_t mode = 0;  // 0 the plain use; 1 the use by the item's custom type
  int32_t itemNo = 0;
  std::map<std::string, int32_t> numbers;
  std::map<std::string, std::wstring> texts;

  void WriteTo(Kt::Stream& stream) const;
  // False when the bytes end early or a count exceeds what is left.
  bool ReadFrom(Kt::Stream& stream);
};

// Adds "OnClickCustomTypeItem", "OnDrawCustomTypeItemIcon" and
// "OnOKUseCustomTypeItem".
void Register(lua_State* L);
// Registers Register with every new script state.
void Install();

// Opens the selector with one line per item number, in ascending order.
void CallUseCustomItemsSelector(const std::map<int32_t, int32_t>& items, int32_t mode,
                                const std::map<std::string, int32_t>& numbers,
                                const std::map<std::string, std::wstring>& texts);

void OnClickCustomTypeItem(lwUIWnd icon);
void OnDrawCustomTypeItemIcon(lwUIWnd icon);
void OnOKUseCustomTypeItem(lwUIWnd button);

}  // namespace UICustomItemsSelector
