#pragma once
// The pet care window's entries: a care item and the pet it is for, per
// care kind. Entry 0 takes only pets of type 0, entries 1 to 4 (the care
// kinds) only pets of type 1 or 2. The entries stay after a request, so a
// second confirmation sends again while the items are unchanged.
#include <array>
#include <cstdint>

#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"

struct lua_State;
namespace XUI {
class CXUI_Wnd;
}

class QdPetCareSlots {
 public:
  static constexpr int kSlots = 5;

  static QdPetCareSlots& Instance();

  // A care item (use kind 58) for the slot; a position of two non-zero
  // bytes empties every entry first.
  bool SetCareItem(const SItemPos& position, int32_t slot);
  // A pet item (use kind 53) whose type fits the slot; warning 358 when not.
  bool SetPetItem(const SItemPos& position, int32_t slot);
  // With send, the use of the care item on the pet (both still where they
  // were chosen); else the confirmation window asks first.
  void Request(bool send, int32_t slot);
  void Clear();

  // The care item for the slot, then the care window open on that slot.
  bool UseCareItem(const SItemPos& position, int32_t slot);
  // The pet item for the slot the window keeps (0 without one).
  bool DropPetItem(const SItemPos& position, XUI::CXUI_Wnd* window);

  // One care item of the kind is used on the pet slot's pet at once; more
  // than one go to the item selector; none shows text 328.
  void UsePetTrainItem(int32_t kind);

  // The slot's pet icon, 40 x 40 at the window's place; the window keeps the
  // pet item's number.
  void DrawPetIcon(XUI::CXUI_Wnd* window, int32_t slot) const;
  // The pet icon of the slot the care window (the window's parent) keeps, 0
  // without one, as a drop reads it.
  void DrawCareWindowPetIcon(XUI::CXUI_Wnd* window) const;

  static void RegisterScript(lua_State* L);

 private:
  struct SEntry {
    SItemPos kCarePos;
    SItemPos kPetPos;
    QdBase_Item kCareItem;
    QdBase_Item kPetItem;
    int32_t iPetIcon = 0;
  };

  // The pet in the pet preview acts out the exercise and play slots' care.
  void Send(const SEntry& entry, int32_t slot) const;
  void Ask(const SEntry& entry, int32_t slot) const;

  std::array<SEntry, kSlots> m_kEntries;
};
