/*
 * Forwards the lottery window's script calls to the single QdItemLottery instance. Wrapper objects
 * hold just a window pointer, so two of them work on the same laid materials.
 */
#include "client/features/item_processing/lottery/lwUIItemLottery.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_processing/lottery/QdItemLottery.h"
#include "client/script/LuaClass.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

QdItemLottery& Lottery() { return Kt::TSingleton<QdItemLottery>::Instance(); }

}  // namespace

void lwUIItemLottery::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwUIItemLottery>(L, "ItemLotteryWnd")
      .SetConstructor<lwUIWnd>()
      .AddMethod("DisplaySrcItem", &lwUIItemLottery::DisplaySrcItem)
      .AddMethod("SendReqItemLottery", &lwUIItemLottery::SendReqItemLottery)
      .AddMethod("Clear", &lwUIItemLottery::Clear)
      .AddMethod("IsAvailable", &lwUIItemLottery::IsAvailable);
}

void lwUIItemLottery::DisplaySrcItem() {
  // The icon's build index picks the lottery slot to draw. A wrapper without a window draws
  // nothing, while the other calls work without one.
  if (m_pkWnd != nullptr) Lottery().DisplaySrcItem(m_pkWnd, m_pkWnd->BuildIndex());
}

void lwUIItemLottery::SendReqItemLottery(bool bSend) { Lottery().CheckAndSend(bSend); }
void lwUIItemLottery::Clear() { Lottery().Clear(); }
bool lwUIItemLottery::IsAvailable() { return Lottery().IsAvailable(); }
