#pragma once
// The emoticon window: four page buttons (emotions, emoticons, balloons and
// an empty page), 24 slots showing one sub type of the page's kind, and a
// drop-down of the sub types the player may use. A picked emoticon goes
// into the chat input; a picked emotion or balloon is asked of the server.
// The kinds and numbers live in the controls' custom data.
#include <cstdint>

#include "client/uiscript/lwUIWnd.h"

struct lua_State;
namespace XUI {
class CXUI_Wnd;
}

namespace EmoticonWnd {

void CallUniEmotiUI();
void OnClickEmotiPage(lwUIWnd kButton);
void OnClickEmotiCategory(lwUIWnd kControl);
void OnSelectSubTypeItem(lwUIWnd kItem);
void OnSelectEmotiItem(lwUIWnd kSlot);
void OnOverEmotiItem(lwUIWnd kSlot);
bool IsMyPlayerLearnInteractiveEmotion();

// Shows sub type 0 of the kind on the window's page.
void ShowEmotiPage(int32_t iKind, XUI::CXUI_Wnd* pkWindow);
// Fills the page's slots with the items of the kind's sub type.
void FillEmotiPage(XUI::CXUI_Wnd* pkPage, int32_t iKind, int32_t iSubType);
void FillEmoticonPage(XUI::CXUI_Wnd* pkPage, int32_t iSubType);
void FillEmotionPage(XUI::CXUI_Wnd* pkPage, int32_t iSubType);
void FillBalloonPage(XUI::CXUI_Wnd* pkPage, int32_t iSubType);

void RegisterScript(lua_State* L);

}  // namespace EmoticonWnd
