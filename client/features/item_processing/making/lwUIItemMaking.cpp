/*
 * Connects the making window's scripts to the one shared QdItemMaking: each script call wraps a
 * window, and the wrapper either forwards to that object or shows its state in the window. Numbers
 * travel on the controls themselves. RefreshTodoList stores a making number on each button and
 * SelectTodoList reads it back from the wrapped button, while the label methods take their row
 * from the build index. A making number of 0 means nothing is chosen, so the labels test for it
 * before they read the recipe.
 */
#include "client/features/item_processing/making/lwUIItemMaking.h"

#include <cwctype>

#include "base/memory/TSingleton.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_processing/making/QdItemMaking.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/ItemBagRows.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

QdItemMaking& Making() { return Kt::TSingleton<QdItemMaking>::Instance(); }

// Gives 0 both for a missing window and for custom data that can't be copied, so a caller can't
// tell either from a stored 0.
int32_t StoredInt(const XUI::CXUI_Wnd* pkWnd) {
  int32_t iValue = 0;
  return pkWnd != nullptr && pkWnd->CopyCustomDataTo(&iValue, sizeof iValue) ? iValue : 0;
}

void EmptyText(XUI::CXUI_Wnd* pkWnd) {
  if (!pkWnd->Text().empty()) pkWnd->VSetText(std::wstring());
}

}  // namespace

void lwUIItemMaking::Register(lua_State* L) {
  lua_tinker::ClassChain<lwUIItemMaking>(L, "ItemMakingWnd")
      .SetConstructor<lwUIWnd>()
      .AddMethod("RefreshTodoList", &lwUIItemMaking::RefreshTodoList)
      .AddMethod("SelectTodoList", &lwUIItemMaking::SelectTodoList)
      .AddMethod("DisplaySrcList", &lwUIItemMaking::DisplaySrcList)
      .AddMethod("DisplayDestList", &lwUIItemMaking::DisplayDestList)
      .AddMethod("SelectDestList", &lwUIItemMaking::SelectDestList)
      .AddMethod("DisplaySrcItem", &lwUIItemMaking::DisplaySrcItem)
      .AddMethod("DisplayDestItem", &lwUIItemMaking::DisplayDestItem)
      .AddMethod("SetItemCount", &lwUIItemMaking::SetItemCount)
      .AddMethod("ClearItemCount", &lwUIItemMaking::ClearItemCount)
      .AddMethod("Clear", &lwUIItemMaking::Clear)
      .AddMethod("GetNeedMoney", &lwUIItemMaking::GetNeedMoney)
      .AddMethod("MakingItem", &lwUIItemMaking::MakingItem);
}

void lwUIItemMaking::RefreshTodoList() {
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(m_pkWnd);
  if (pkList == nullptr) return;
  // Emptied first, so that a second refresh doesn't list the definitions twice.
  pkList->ClearList();
  CItemMakingDefMgr::CONT_MAKING kMakings;
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemMakingDefMgr().GetMakingDefs(kMakings);
  for (const auto& [kKey, kRow] : kMakings) {
    XUI::tagListItem* pkItem = pkList->AddItem(std::wstring(), 0);
    if (pkItem == nullptr) return;
    const int32_t iMakingNo = kRow.m0[0];
    if (XUI::CXUI_Wnd* pkButton = pkItem->pWnd != nullptr ? pkItem->pWnd->GetControl(L"BTN_TODO") : nullptr) {
      // StoredInt reads this back through a wrapper on the button itself, so type and size must
      // match there.
      pkButton->SetCustomData(&iMakingNo, sizeof iMakingNo);
    }
  }
}

void lwUIItemMaking::SelectTodoList() {
  if (m_pkWnd != nullptr) Making().SelectMaking(StoredInt(m_pkWnd));
}

void lwUIItemMaking::DisplaySrcList() {
  const QdItemMaking& kMaking = Making();
  const int32_t i = m_pkWnd != nullptr ? m_pkWnd->BuildIndex() : -1;
  // Outside the ten material slots, or with nothing chosen, the label keeps its old text;
  // DisplayDestList blanks its label instead.
  if (i < 0 || i >= 10 || kMaking.GetMakingNo() == 0) return;
  const int32_t iItemNo = kMaking.GetRecipe().kMaterials.m0[i];
  const int32_t iCount = itembag::CountAt(kMaking.GetRecipe().kMaterialCounts, i);
  if (iItemNo == 0) {
    EmptyText(m_pkWnd);
    return;
  }
  const std::wstring kName = MixPlayer::DefString(iItemNo);
  if (kName.empty()) return;
  // The name is searched for, not compared, so a decorated text such as "[Bark] 5" stays as long
  // as the stored count is still 5.
  if (m_pkWnd->Text().find(kName) != std::wstring::npos && StoredInt(m_pkWnd) == iCount) return;
  m_pkWnd->VSetText(kName + L" " + std::to_wstring(iCount) + TTW(50413));
  // Kept for the test above, which would otherwise see 0 and rewrite a label of count 5 on each
  // call.
  m_pkWnd->SetCustomData(&iCount, sizeof iCount);
}

void lwUIItemMaking::DisplayDestList() {
  if (m_pkWnd == nullptr) return;
  const QdItemMaking& kMaking = Making();
  if (kMaking.GetMakingNo() == 0) {
    EmptyText(m_pkWnd);
    return;
  }
  const int32_t g = m_pkWnd->BuildIndex();
  bool bAny = false;
  // The range test on g sits in the loop condition: a build index outside 0 to 9 reads no group,
  // bAny stays false, and the label is blanked and disabled.
  for (int32_t e = 0; g >= 0 && g < 10 && e < 10; ++e) bAny = bAny || kMaking.GetRecipe().kResults[g].m0[e] != 0;
  m_pkWnd->VSetText(bAny ? TTW(1503) + L" " + std::to_wstring(g + 1) : std::wstring());
  m_pkWnd->SetEnable(bAny);
}

void lwUIItemMaking::SelectDestList() {
  if (m_pkWnd != nullptr) Making().SelectResultGroup(m_pkWnd->BuildIndex());
}

void lwUIItemMaking::DisplaySrcItem() { Making().DisplaySrcItem(m_pkWnd); }

void lwUIItemMaking::DisplayDestItem() { Making().DisplayDestItem(m_pkWnd); }

bool lwUIItemMaking::SetItemCount(lwWString kCount) {
  int32_t iCount = 0;
  for (wchar_t wc : kCount.GetWString()) {
    // "12ab" gives 12 and "ab" gives 0. The limit is tested before the multiplication, so the
    // largest result is 99999999 * 10 + 9 = 999999999, which fits an int32_t.
    if (!std::iswdigit(wc) || iCount > 99999999) break;
    iCount = iCount * 10 + (wc - L'0');
  }
  return Making().SetItemCount(iCount);
}

void lwUIItemMaking::ClearItemCount() { Making().ClearItemCount(); }

void lwUIItemMaking::Clear() { Making().Clear(); }

int32_t lwUIItemMaking::GetNeedMoney() { return Making().GetNeedMoney(); }

void lwUIItemMaking::MakingItem() { Making().MakingItem(); }
