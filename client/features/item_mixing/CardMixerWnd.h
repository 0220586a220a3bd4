#pragma once
// The monster card mixer's window: two cards of one making definition put
// in from the bags, an optional insurance item, the two-second mix, and the
// success window and refresh after the result.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}
class CItemDef;
class QdBase_Item;
class QdMonsterCardMixer;
struct SItemPos;

// The mixer of mix type 1 in the mixer table; null while none exists.
QdMonsterCardMixer* FindCardMixer();

void OpenCardMixerWithItem(const SItemPos& kPos, bool bSilent);
void RefreshCardMixerAfterMix();
bool RefreshCardInsurance(QdMonsterCardMixer& kMixer, bool bSilent);
void ClearCardMixerUI(XUI::CXUI_Wnd* pkWindow, int32_t iDefaultInsItemNo);
void ShowCardMixSuccess(const CItemDef* pkDef, const QdBase_Item& kItem);

// The script functions' work.
void CallCardMixer();
void StartCardMixer();
void UpdateCardMixer(XUI::CXUI_Wnd* pkWindow);
void ToggleCardMixerInsurance();
void SetCardMixerDefaultInsItemNo(int32_t iItemNo);
void CloseCardMixer();
