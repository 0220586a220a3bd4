/*
 * Forwards the shine-stone windows' script calls to the one shared QdShineStoneUpgrade, which
 * holds the lines, the selection and the hover text. A script fills lines with SetDefItemMakingNo;
 * a line's window then draws, selects or hovers the line whose key is its build index.
 * SendReqUpgrade and the detail methods pass no key and rely on what the shared object already
 * holds.
 */
#include "client/features/item_processing/making/lwUIShineStoneUpgrade.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_processing/making/QdShineStoneUpgrade.h"
#include "client/script/LuaClass.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

QdShineStoneUpgrade& Upgrade() { return Kt::TSingleton<QdShineStoneUpgrade>::Instance(); }

}  // namespace

void lwUIShineStoneUpgrade::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwUIShineStoneUpgrade>(L, "ShineStoneUpgradeWnd")
      .SetConstructor<lwUIWnd>()
      .AddMethod("Clear", &lwUIShineStoneUpgrade::Clear)
      .AddMethod("SetDefItemMakingNo", &lwUIShineStoneUpgrade::SetDefItemMakingNo)
      .AddMethod("SelectItem", &lwUIShineStoneUpgrade::SelectItem)
      .AddMethod("DisplayTodoItem", &lwUIShineStoneUpgrade::DisplayTodoItem)
      .AddMethod("DisplayDetailSrcItem", &lwUIShineStoneUpgrade::DisplayDetailSrcItem)
      .AddMethod("DisplayDetailDestItem", &lwUIShineStoneUpgrade::DisplayDetailDestItem)
      .AddMethod("MouseOver", &lwUIShineStoneUpgrade::MouseOver)
      .AddMethod("MouseOut", &lwUIShineStoneUpgrade::MouseOut)
      .AddMethod("DisplayDetailText", &lwUIShineStoneUpgrade::DisplayDetailText)
      .AddMethod("SendReqUpgrade", &lwUIShineStoneUpgrade::SendReqUpgrade);
}

// Without a window the key is -1, which is also what the shared object reports as selected key
// when no line is chosen.
int32_t lwUIShineStoneUpgrade::Key() const { return m_pkWnd != nullptr ? m_pkWnd->BuildIndex() : -1; }

void lwUIShineStoneUpgrade::Clear() { Upgrade().Clear(); }
// Both numbers come from the script; the wrapped window's own key plays no part here.
void lwUIShineStoneUpgrade::SetDefItemMakingNo(int32_t iKey, int32_t iMakingNo) {
  Upgrade().SetDefItemMakingNo(iKey, iMakingNo);
}

void lwUIShineStoneUpgrade::SelectItem() {
  // The window test keeps a wrapper without a window from passing -1 on as a selection.
  if (m_pkWnd != nullptr) Upgrade().SelectItem(Key());
}

void lwUIShineStoneUpgrade::DisplayTodoItem() { Upgrade().DisplayTodoItem(m_pkWnd, Key()); }
// The flag picks the side of the line: true for the source, false for the result.
void lwUIShineStoneUpgrade::DisplayDetailSrcItem() { Upgrade().DisplayDetailItem(m_pkWnd, true); }
void lwUIShineStoneUpgrade::DisplayDetailDestItem() { Upgrade().DisplayDetailItem(m_pkWnd, false); }
void lwUIShineStoneUpgrade::MouseOver() { Upgrade().MouseOver(m_pkWnd, Key()); }
void lwUIShineStoneUpgrade::MouseOut() { Upgrade().MouseOut(); }

void lwUIShineStoneUpgrade::DisplayDetailText() {
  if (m_pkWnd != nullptr) m_pkWnd->VSetText(Upgrade().GetDetailText());
}

void lwUIShineStoneUpgrade::SendReqUpgrade() { Upgrade().SendReqUpgrade(); }
