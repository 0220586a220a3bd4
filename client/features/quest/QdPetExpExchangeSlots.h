#pragma once
// The pet experience exchange window's six entries: each chosen item (never
// one twice) with the item the conversion table turns it into. Sending asks
// for every filled entry's conversion and empties the window.
#include <array>
#include <cstdint>

#include "base/text/GUID.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"

namespace XUI {
class CXUI_Wnd;
}
struct lua_State;

class QdPetExpExchangeSlots {
 public:
  static constexpr int kSlots = 6;

  static QdPetExpExchangeSlots& Instance();

  // An item of the player's with experience (64-bit ability 512 above 0)
  // that the conversion table knows; false for a slot outside 0 to 5 or an
  // item chosen already.
  bool SetSourceItem(const SItemPos& position, int32_t slot);
  // Without cancel and with the window: one conversion request per filled
  // entry under the window's owner (nothing at all when none is filled);
  // the entries are emptied in every case but that one.
  void Send(XUI::CXUI_Wnd* window, bool cancel);
  void Clear();

  // The slot's chosen item, or the item it turns into, with its count and
  // marks at the window's place; the window keeps the item's number.
  void DrawSourceIcon(XUI::CXUI_Wnd* window, int32_t slot) const;
  void DrawResultIcon(XUI::CXUI_Wnd* window, int32_t slot) const;

  static void RegisterScript(lua_State* L);

 private:
  struct SEntry {
    Kt::GUID kSourceGuid;
    SItemPos kSourcePos;
    QdBase_Item kSource;
    int32_t iSourceIcon = 0;
    QdBase_Item kResult;
    int32_t iResultIcon = 0;
  };

  Kt::GUID m_kOwner;
  std::array<SEntry, kSlots> m_kEntries;
};
