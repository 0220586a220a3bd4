/*
 * Checks script calls on the window layer's global functions and passes them on, mostly to the
 * shared service object. The last attack target goes to the layer state instead, and the
 * item-making check asks the trade offers. The gem store page handlers differ only in the page
 * step they name; each passes the clicked button's window along. Calls that fail a check here end
 * without an error to the script, some with a log line.
 */
#include "client/uiscript/UIScriptGlobals.h"

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/ui/EmotiRequests.h"
#include "client/ui/QdEmotiMgr.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/uiscript/UITextBuilders.h"
#include "client/uiscript/UITradeOffers.h"
#include "engine/system/NiLogger.h"
#include "platform/crt/Integer.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Image.h"

namespace UIScriptGlobals {

void AddTestPacket(lwPacket packet) {
  QdUIScriptServices& services = UIScriptServices();
  // Tested before the packet itself, so where test packets are not allowed this refusal is logged
  // even for a packet without a stream.
  if (!services.TestPacketsAllowed()) {
    NiLogger(9, "[AddTestPacket] refused: test packets need a developer build with its debug switch on\n");
    return;
  }
  if (packet.GetPacket() == nullptr) {
    NiLogger(9, "[AddTestPacket] refused: the packet holds no stream\n");
    return;
  }
  services.AddReceivedPacket(*packet.GetPacket());
}

void ExitApp() { UIScriptServices().PostQuit(); }

lwWString GetUKeynoToKeyStr(int32_t uKey) {
  std::wstring setting;
  // The setting is the key number as text: "65" becomes 65 and then that key's display name. A
  // failed look-up and an empty setting both give the empty string.
  if (!UIScriptServices().KeySetting(uKey, setting) || setting.empty()) return lwWString();
  return lwWString(UNI(GetKeyDisplayName(crt::_wtoi(setting.c_str()))));
}

void ItemTreeClear() { UIScriptServices().ItemTreeClear(); }

bool IsGemStoreItemTree(int32_t first, int32_t second) { return UIScriptServices().IsGemStoreItemTree(first, second); }

int32_t GetBadWordFilterProcessType() { return UIScriptServices().BadWordFilterType(); }

int32_t GetBlockNickFilterProcessType() { return UIScriptServices().BlockNickFilterType(); }

void SetBadWordFilterProcessType(int32_t type) {
  // Any other number leaves the current mode in place.
  if (type == 1 || type == 2) UIScriptServices().SetBadWordFilterType(type);
}

void SetBlockNickFilterProcessType(int32_t type) {
  if (type == 1 || type == 2) UIScriptServices().SetBlockNickFilterType(type);
}

void SetLastAttackTarget(lwGUID target) { UIScriptLayer().lastAttackTarget = target.GetGUID(); }

bool PreCheckItemMaking(int32_t makingNo, int32_t count) {
  // The comparison is inclusive: a result of 3 passes a count of 3 and fails 4.
  return UITradeOffers::GetCanMaxTradeMaking(makingNo, 10) >= count;
}

void SetSimpleItemIcon(lwUIWnd window, int32_t itemNo) {
  if (window.IsNil()) {
    NiLogger(8, "RewardItemIcon is NULL");
    return;
  }
  // A window of another type is left alone without a log line, unlike a nil one.
  auto* image = dynamic_cast<XUI::CXUI_Image*>(window.GetWnd());
  if (image == nullptr) return;
  if (itemNo == 0) {
    image->SetDefaultImgName(std::wstring());
    return;
  }
  XUI::ResourceHandle texture = 0;
  XUI::SUVInfo cells;
  // The texture and cells are used only after a true answer. On false the image keeps the icon it
  // had.
  if (!UIScriptServices().ItemIconImage(itemNo, texture, cells)) {
    NiLogger(8, "Is Texture is NULL");
    return;
  }
  image->SetDefaultImg(texture);
  image->SetUVInfo(cells);
  // The size follows the cells the icon spans: U 2 and V 1 give 80 by 40 pixels.
  image->SetImgSize(POINT2(40 * cells.U, 40 * cells.V));
}

void SetGemStoreItemTree(int32_t first, int32_t second) { UIScriptServices().SetGemStoreItemTree(first, second); }

void OnClickGemStoreBeginPage(lwUIWnd button) {
  UIScriptServices().TurnGemStorePage(UIGemStorePage::Begin, button.GetWnd());
}

void OnClickGemStoreEndPage(lwUIWnd button) { UIScriptServices().TurnGemStorePage(UIGemStorePage::End, button.GetWnd()); }

void OnClickGemStoreJumpPrevPage(lwUIWnd button) {
  UIScriptServices().TurnGemStorePage(UIGemStorePage::JumpPrev, button.GetWnd());
}

void OnClickGemStoreJumpNextPage(lwUIWnd button) {
  UIScriptServices().TurnGemStorePage(UIGemStorePage::JumpNext, button.GetWnd());
}

void OnClickGemStorePage(lwUIWnd button) {
  UIScriptServices().TurnGemStorePage(UIGemStorePage::Clicked, button.GetWnd());
}

void SendEmotion(int32_t emotion) {
  QdUIScriptServices& services = UIScriptServices();
  NiPoint3 position;
  // CanPlayEmotion takes the position the request is built from, so it has to run before
  // MakeEmotiRequest. Without a player unit it isn't asked at all.
  if (services.PlayerUnit() == nullptr || !services.CanPlayEmotion(emotion, position)) return;
  services.SendPacket(MakeEmotiRequest(EMOTI_KIND_EMOTION, emotion, position));
}

}  // namespace UIScriptGlobals
