#pragma once
// The functions an NPC offers when talked to: a script menu's name ("NPC_CLICK")
// stands for a list of menu items, each of a kind (quest, shop, repair...).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace QdNpcUtil {

struct SMenuItem {
  SMenuItem(uint16_t kind, std::wstring name);

  uint16_t wKind;
  std::wstring kName;  // upper case
};

struct SScriptMenu {
  using CONT_MENU_ITEM = std::map<uint16_t, std::wstring>;

  // Names and texts are upper-cased; the list text is split at "/" and each
  // name's first menu item fills its kind, the first name of a kind wins. A
  // name no menu item carries is a programming error that stops the
  // program.
  SScriptMenu(std::wstring name, std::wstring itemList);

  bool HasMenuItem(uint16_t kind) const { return kMenuItems.count(kind) != 0; }

  std::wstring kName;
  std::wstring kItemList;
  CONT_MENU_ITEM kMenuItems;
};

// The vocabulary, in table order.
const std::vector<SMenuItem>& MenuItems();
const std::vector<SScriptMenu>& ScriptMenus();
// The script menu of a name, case-blind; null when there is none.
const SScriptMenu* FindScriptMenu(const std::wstring& name);

}  // namespace QdNpcUtil
