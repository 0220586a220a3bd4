/*
 * Draws an item's icon into an image control, stores the item number in it for the tooltip call to
 * read back, then sets the count text and the graying from the player's inventory.
 */
#include "client/features/couple/CoupleItemIcon.h"

#include <string>

#include "client/features/couple/ICoupleWorld.h"
#include "client/features/couple/QdClientCoupleMgr.h"
#include "client/uiscript/UIItemUseGlobals.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdPlayer.h"
#include "xui/widgets/CXUI_Image.h"

void CoupleItemIcon::CoupleDrawItem(XUI::CXUI_Wnd* pkWindow, int32_t iItemNo, bool bShowCount) {
  auto* pkImage = dynamic_cast<XUI::CXUI_Image*>(pkWindow);
  if (pkImage == nullptr) return;
  const bool bIcon = UIItemUseGlobals::SetItemIconImage(*pkImage, iItemNo, 1.0f);
  // Runs before the early return, so the control is invalidated even when no icon was set.
  pkImage->SetInvalidate(true);
  if (!bIcon) return;
  pkImage->SetCustomData(&iItemNo, sizeof(iItemNo));
  QdPlayer* pkPlayer = QdClientCoupleMgr::World().GetPlayerUnit();
  // Without a player or inventory the icon stays, and this call leaves text and graying as they
  // were.
  if (pkPlayer == nullptr || pkPlayer->GetInven() == nullptr) return;
  const int32_t iCount = pkPlayer->GetInven()->GetTotalCount(iItemNo, true);
  pkImage->VSetText(bShowCount ? std::to_wstring(iCount) : std::wstring());
  const bool bCoupled = QdClientCoupleMgr::Instance().IamHaveCouple();
  pkImage->SetGrayScale(!bCoupled || iCount == 0);
}
