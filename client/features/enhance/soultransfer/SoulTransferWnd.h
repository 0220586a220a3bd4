#pragma once
// The soul transfer window: in extract mode an equipment item's soul is
// drawn into a new soul item, in insert mode a soul item's soul is written
// into another equipment item, with insurance and rate-up items for the
// success rate. The scripts drive it; the icon logic drops items into it.
#include <cstdint>
#include <string>

class QdBase_Item;
struct SItemPos;
struct lua_State;

namespace SoulTransferWnd {

void CallSoulTransferUI(bool bInsert);
bool IsSoulInsertUI();
bool AutoInsertItem();
void InsertSoulTransItem(const SItemPos& kPosition, const QdBase_Item& kItem);
bool SetExtractitem();
bool SetAdditionItem();
bool AddInsuranceItem();
bool DelInsuranceItem();
bool UseInsuranceItem();
bool AddRateUpItem();
bool DelRateUpItem();
void SetSoulTransText();
void SetSoulTrans_ResultItem();
bool IsHaveRarity();
void SoulTrans_IconAni(const char* pcId, bool bShow);
// Whether the inventory icon of the item is drawn dimmed; false when the
// window does not decide.
bool SoulTrans_IsInvItemDimmed(const QdBase_Item& kItem, bool& bDimmed);
void ShowSoulTransMessage(int32_t iCode, int32_t iItemNo);
void SoulTrans_RefreshWindow();

void RegisterScript(lua_State* L);

}  // namespace SoulTransferWnd
