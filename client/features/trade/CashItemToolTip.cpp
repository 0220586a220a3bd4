#include "client/features/trade/CashItemToolTip.h"

#include "base/text/Stream.h"
#include "client/features/tooltips/CashShopToolTip.h"
#include "client/features/trade/CashShopOffers.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/tagCashShopGift.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Cursor.h"

namespace CashItemToolTip {

void CallCashItemToolTip(lwUIWnd& kSelf, bool bGift) {
  const auto* pkCursor = dynamic_cast<XUI::CXUI_Cursor*>(XUI::CXUI_Manager::Instance().FindActive(L"Cursor"));
  XUI::CXUI_Wnd* pkSlot = kSelf.GetWnd();
  if (pkCursor == nullptr || pkSlot == nullptr) return;
  // The cursor window is drawn where the mouse is; its own place stays put.
  const POINT3INT kAt = XUI::Globals().mousePos;
  const CashShopOffers kOffers(QdCashShop::Instance());
  if (!bGift) {
    MakeBuyValueStr(pkSlot, kAt, kOffers);
    return;
  }
  const XUI::CXUI_Wnd* pkButton = pkSlot->Parent() != nullptr ? pkSlot->Parent()->GetControl(L"BTN_GET_GIFT") : nullptr;
  if (pkButton == nullptr || pkButton->GetCustomDataSize() == 0) return;
  // The kind and count follow the two texts, so only a read in wire order
  // finds them; a record that does not read has no count of its own.
  Kt::Stream kBytes;
  pkButton->GetCustomDataAsPacket(kBytes);
  tagCashShopGift kGift;
  if (!kGift.ReadFromPacket(kBytes)) kGift = tagCashShopGift();
  MakeBuyValueStr(pkSlot, kAt, kGift.byFlag, kGift.iValue, kOffers);
}

void Register(lua_State* L) {
  lua_tinker::AddRawMethod<lwUIWnd>(L, "CallCashItemToolTip", &lua_tinker::FreeMethod<&CallCashItemToolTip>::Call);
}

}  // namespace CashItemToolTip
