#pragma once
// The soul transfer window keeps its whole state in its controls: the mode
// byte on the window, the progress record on its main frame and each slot's
// content on the slot's icon. These read and write that state.
#include <cstdint>
#include <string>

struct SItemPos;
class QdBase_Item;
class QdInventory;
struct tagTblDefTable196;
namespace XUI {
class CXUI_Wnd;
}

namespace SoulTransferSlots {

enum ESlot : int32_t { RESOURCE = 0, DEST = 1, RESULT = 2, INSURANCE = 3, RATEUP = 4 };

// The cost record's fields.
enum ECost : int32_t {
  COST_BASE_RATE = 3,
  COST_SOUL_COUNT = 4,
  COST_MONEY = 5,
  COST_INSURANCE_ITEM = 6,
  COST_RATEUP_ITEM = 7,
  COST_RATE_PER_ITEM = 8,
  COST_RATEUP_MAX = 9
};

// Null unless the window is active.
XUI::CXUI_Wnd* Window();
// The window's main frame; null without the window.
XUI::CXUI_Wnd* MainFrame();
// A control of the main frame.
XUI::CXUI_Wnd* Control(const wchar_t* pcId);
XUI::CXUI_Wnd* Icon(ESlot eSlot);
void ShowControl(const wchar_t* pcId, bool bShow);
void SetControlText(const wchar_t* pcId, const std::wstring& kText);

// False (extract mode) without the window or a one-byte mode.
bool IsInsertMode();
void SetInsertMode(XUI::CXUI_Wnd& kWindow, bool bInsert);

// A two-byte position whose inventory place holds an item.
bool ReadPosition(ESlot eSlot, SItemPos& kPosition, QdBase_Item& kItem);
// The item at the slot's position, empty when there is none.
QdBase_Item PositionItem(ESlot eSlot);
void StorePosition(ESlot eSlot, const SItemPos& kPosition);
// The slot's serialised item, empty when none.
QdBase_Item ReadItem(ESlot eSlot);
// An item of number 0 clears the slot.
void StoreItem(ESlot eSlot, const QdBase_Item& kItem);
QdBase_Item MakeItem(int32_t iItemNo, uint16_t usCount);

// The cost of moving the resource's soul onto the destination; all zeros
// and false when there is none.
bool FindCost(const QdBase_Item& kDest, const QdBase_Item& kResource, tagTblDefTable196& kCost);
// The first of the item in the bags; false when they hold none.
bool BagsHold(const QdInventory& kInventory, int32_t iItemNo);

}  // namespace SoulTransferSlots
