// The cash shop's preview: a copy of the player's character in a model view
// of the shop window trying goods on, a piece of furniture in a second view,
// and the row of icons of what the character wears.
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/trade/ICashShopPreview.h"
#include "client/features/trade/ItemDefOf.h"
#include "client/features/trade/QdCSGachaMgr.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/QdCostumeMixMgr.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tagCashShopGoods.h"
#include "client/features/trade/tagCashShopPreviewEntry.h"
#include "client/ui/QdUIModel.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIItemUseGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/items/CItemDef.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Image.h"

namespace {

// Shows shop goods on a copy of the player's character or, for furniture, in a view of its own.
// DoActionCashItem decides between the two from the item's type; ICashShopPreview does the
// dressing and returns the entries now worn, which become icons. Each icon keeps its entry as
// bytes in its custom data, and drawing, tooltip and removal read it back from there.
// AddPreviewActor must have run before the character can be turned, since it records the view and
// actor names that PreviewActor looks up.
constexpr int32_t kPreviewIcons = 14;
constexpr const char* kObjectView = "OBJECTVIEW";
constexpr const char* kObjectName = "PreviewObject";
// Item types shown as furniture, not worn.
constexpr int32_t kFurnitureTypes = 1024 | 8192;
// The same type numbers for which ApplyShopTypeLayout shows SFRM_CASH_GACHA and SFRM_COSTUME_MIX.
constexpr int32_t kGachaShop = 2;
constexpr int32_t kCostumeMixShop = 3;

// The icon of each equipment position that has one.
int32_t PreviewIconOf(int32_t iEquipPos) {
  // Results must stay below kPreviewIcons, or clearing would miss the icon. Positions 7 and 27
  // share icon 11. A position without an icon gives -1, which relies on the window having no child
  // named FRM_ICON-1.
  switch (iEquipPos) {
    case 0: return 3;
    case 1: return 2;
    case 2: return 1;
    case 3: return 5;
    case 4: return 12;
    case 5: return 0;
    case 6: return 10;
    case 7: return 11;
    case 13: return 13;
    case 20: return 4;
    case 21: return 6;
    case 22: return 7;
    case 23: return 9;
    case 24: return 8;
    case 27: return 11;
    default: return -1;
  }
}

XUI::CXUI_Wnd* PreviewShadow() {
  // A step that finds nothing hands null to the next FindChild, so the chain depends on FindChild
  // taking a null parent.
  return FindChild(FindChild(FindChild(FindActiveWindow(lwCashShop::kShopWindow), L"SFRM_INFO"), L"SFRM_BODY_BG"),
                   L"SFRM_SHADOW");
}

XUI::CXUI_Image* PreviewIcon(XUI::CXUI_Wnd* pkShadow, int32_t iIcon) {
  return dynamic_cast<XUI::CXUI_Image*>(FindChild(pkShadow, L"FRM_ICON" + std::to_wstring(iIcon)));
}

// Zero when the window holds no entry.
tagCashShopPreviewEntry EntryOf(const XUI::CXUI_Wnd& kWnd) {
  // The size asked for is the one ToBytes gave when DrawPreviewEquipIcons stored the entry, so
  // both change together with kBytes.
  std::array<uint8_t, tagCashShopPreviewEntry::kBytes> kBytes{};
  if (!kWnd.CopyCustomDataTo(kBytes.data(), kBytes.size())) return tagCashShopPreviewEntry();
  return tagCashShopPreviewEntry::FromBytes(kBytes);
}

QdUIModel* ModelView(const std::string& kName) {
  return dynamic_cast<QdUIModel*>(UIScriptServices().FindUIModel(kName));
}

// Looked up by name on each call and not kept, because AddPreviewActor and RemovePreviewActor
// delete the actor and would leave a stored pointer dangling.
QdActor* PreviewActor() {
  const QdCashShop& kShop = QdCashShop::Instance();
  QdUIModel* pkView = ModelView(kShop.GetPreviewViewName());
  return pkView != nullptr ? dynamic_cast<QdActor*>(pkView->GetPlayerActor(kShop.GetPreviewActorName())) : nullptr;
}

}  // namespace

void lwCashShop::SetPreviewViewMode(bool bCharacter) {
  XUI::CXUI_Wnd* pkShadow = PreviewShadow();
  // The furniture view sits beside SFRM_SHADOW under the same parent, not inside it.
  XUI::CXUI_Wnd* pkObject = FindChild(pkShadow != nullptr ? pkShadow->Parent() : nullptr, L"FRM_UIMODEL_OBJECT");
  if (pkShadow == nullptr || pkObject == nullptr) return;
  pkShadow->VVisible(bCharacter);
  // Follows what the character view reports after the change, so the two are opposites even if it
  // did not take the new setting.
  pkObject->VVisible(!pkShadow->VIsVisible());
}

// Takes away the entries only; the picture changes when DrawPreviewEquipIcon next runs and finds a
// zero entry.
void lwCashShop::ClearPreviewIconImages() {
  XUI::CXUI_Wnd* pkShadow = PreviewShadow();
  for (int32_t i = 0; i < kPreviewIcons; ++i) {
    if (XUI::CXUI_Image* pkIcon = PreviewIcon(pkShadow, i)) pkIcon->ClearCustomData();
  }
}

void lwCashShop::DrawPreviewEquipIcons(const std::vector<tagCashShopPreviewEntry>& kEntries) {
  XUI::CXUI_Wnd* pkShadow = PreviewShadow();
  if (pkShadow == nullptr) return;
  // Comes first so that goods no longer among the entries lose their icon.
  ClearPreviewIconImages();
  for (const tagCashShopPreviewEntry& kEntry : kEntries) {
    // When two entries share an icon, the later one in the list replaces the earlier.
    XUI::CXUI_Image* pkIcon = PreviewIcon(pkShadow, PreviewIconOf(kEntry.iEquipPos));
    if (pkIcon == nullptr) continue;
    const auto kBytes = kEntry.ToBytes();
    pkIcon->SetCustomData(kBytes.data(), kBytes.size());
  }
}

void lwCashShop::DrawPreviewEquipIcon(lwUIWnd kIcon) {
  auto* pkImage = dynamic_cast<XUI::CXUI_Image*>(kIcon.GetWnd());
  if (pkImage == nullptr) return;
  // An icon without an entry passes item number 0, so its old picture is not left standing.
  UIItemUseGlobals::SetItemIconImage(*pkImage, EntryOf(*pkImage).iItemNo, 1.0f);
  pkImage->SetInvalidate(true);
}

void lwCashShop::CallPreviewEquipItemToolTip(lwUIWnd kIcon) {
  const XUI::CXUI_Wnd* pkWnd = kIcon.GetWnd();
  // An icon cleared of its entry has no custom data and gets no tooltip; the test below also stops
  // an entry whose item number is 0.
  if (pkWnd == nullptr || pkWnd->GetCustomDataSize() == 0) return;
  const int32_t iItemNo = EntryOf(*pkWnd).iItemNo;
  if (iItemNo == 0) return;
  const POINT3INT kAt = pkWnd->TotalLocation();
  UIScriptServices().ShowItemNoToolTip(iItemNo, POINT2(kAt.x, kAt.y));
}

void lwCashShop::ClearPreviewEquipIcon() {
  // The icons are cleared even when there is no preview to empty.
  if (ICashShopPreview* pkPreview = QdCashShop::Instance().GetPreview()) pkPreview->ClearPreviewGoods();
  ClearPreviewIconImages();
}

void lwCashShop::OnClickUnRegPreviewItem(lwUIWnd kIcon) {
  auto* pkImage = dynamic_cast<XUI::CXUI_Image*>(kIcon.GetWnd());
  if (pkImage == nullptr) return;
  const int32_t iShopType = QdCashShop::Instance().GetShopType();
  // The gacha tabs keep their own preview by item number.
  if (iShopType == kGachaShop || iShopType == kCostumeMixShop) {
    QdGachaPreview& kGacha =
        iShopType == kGachaShop ? QdCSGachaMgr::Instance().Preview() : QdCostumeMixMgr::Instance().Preview();
    // RemoveItem goes first so that PutOn dresses the character from what is left.
    kGacha.RemoveItem(EntryOf(*pkImage).iItemNo);
    kGacha.PutOn();
    return;
  }
  ICashShopPreview* pkPreview = QdCashShop::Instance().GetPreview();
  if (pkPreview == nullptr) return;
  std::vector<tagCashShopPreviewEntry> kWorn;
  // Removal goes by goods number here, not item number. The icons are redrawn only on success, as
  // kWorn is filled by that call.
  if (pkPreview->RemovePreviewGoods(EntryOf(*pkImage).iGoodsNo, kWorn)) DrawPreviewEquipIcons(kWorn);
}

void lwCashShop::DoActionCashItem(lwUIWnd kCell) {
  const XUI::CXUI_Wnd* pkCell = kCell.GetWnd();
  ICashShopPreview* pkPreview = QdCashShop::Instance().GetPreview();
  const int32_t iGoodsNo = CustomInt(pkCell);
  const QdCashShop& kShop = QdCashShop::Instance();
  tagCashShopGoods kGoods;
  // The goods on view are searched first and the full table second; whichever succeeds has filled
  // kGoods.
  if (pkPreview == nullptr || iGoodsNo <= 0 || (!kShop.FindShownGoods(iGoodsNo, kGoods) && !kShop.FindGoods(iGoodsNo, kGoods))) {
    return;
  }
  bool bObject = false;
  if (!kGoods.kItems.empty()) {
    // The first item alone decides between furniture and clothing. Goods without items count as
    // worn.
    const CItemDef* pkDef = ItemDefOf(kGoods.kItems.front().first);
    if (pkDef == nullptr) return;
    bObject = pkDef->IsType(kFurnitureTypes);
  }
  // Trims the local copy to its first article, so the preview gets a single choice.
  if (kGoods.kArticles.size() > 1) kGoods.kArticles.erase(std::next(kGoods.kArticles.begin()), kGoods.kArticles.end());
  SetPreviewViewMode(!bObject);
  if (bObject) {
    // The old piece goes before the new one is loaded, so a failed load leaves an empty view and
    // not the wrong furniture.
    ClearPreviewObject();
    if (pkPreview->LoadPreviewObject(kGoods)) ShowPreviewObject();
    return;
  }
  std::vector<tagCashShopPreviewEntry> kWorn;
  if (pkPreview->AddPreviewGoods(kGoods, kWorn)) DrawPreviewEquipIcons(kWorn);
}

void lwCashShop::AddPreviewActor(const char* pcView, const char* pcActor) {
  ICashShopPreview* pkPreview = QdCashShop::Instance().GetPreview();
  auto* pkPlayer = dynamic_cast<IActor*>(Kt::TSingleton<QdPilotMan>::Instance().GetPlayerActor());
  QdUIModel* pkView = pcView != nullptr ? ModelView(pcView) : nullptr;
  if (pkPreview == nullptr || pkPlayer == nullptr || pkView == nullptr || pcActor == nullptr) return;
  // Removing an actor of the same name first lets the shop be opened again without a second copy.
  pkView->DelPlayerActor(pcActor);
  pkView->AddPlayerActor(pcActor, pkPlayer, true, false);
  // The copy is one of the view's player actors, not a model actor of it:
  // its scene root is its own.
  auto* pkCopy = dynamic_cast<QdActor*>(pkView->GetPlayerActor(pcActor));
  NiAVObject* pkRoot = pkCopy != nullptr ? pkCopy->GetNIFRoot() : nullptr;
  // Names are recorded only past this point, so a copy without a scene root is not announced to
  // the shop or the preview.
  if (pkRoot == nullptr) return;
  QdCashShop::Instance().SetPreviewNames(pcView, pcActor);
  pkPreview->SetPreviewNames(pcView, pcActor);
  // The range is set before the zoom, and 1.0 is its upper end.
  pkView->SetOrthoZoomMinMax(0.15f, 1.0f);
  pkView->OrthoZoom() = 1.0f;
  pkView->FitCamera(pkRoot, QdUIModel::FitSettings{0.5f, 0.9f, 0.0f, 1}, 2.0f);
  // Comes after SetPreviewNames, which tells the preview which actor's equipment to save.
  pkPreview->SavePreviewBaseEquip();
}

// The names recorded by AddPreviewActor stay in QdCashShop; RotatePreviewActor then relies on the
// lookup finding no actor.
void lwCashShop::RemovePreviewActor(const char* pcView, const char* pcActor) {
  QdUIModel* pkView = pcView != nullptr ? ModelView(pcView) : nullptr;
  if (Kt::TSingleton<QdPilotMan>::Instance().GetPlayerActor() == nullptr || pkView == nullptr || pcActor == nullptr) {
    return;
  }
  pkView->DelPlayerActor(pcActor);
}

void lwCashShop::RotatePreviewActor(float fAngle) {
  QdActor* pkActor = PreviewActor();
  if (pkActor != nullptr) pkActor->AddRotation(fAngle);
}

void lwCashShop::ShowPreviewObject() {
  QdUIModel* pkView = ModelView(kObjectView);
  ICashShopPreview* pkPreview = QdCashShop::Instance().GetPreview();
  int32_t iFurnitureType = 0;
  // This call also fills iFurnitureType, which picks the height for the camera below; types other
  // than 4 and 5 get 0.8.
  NiAVObject* pkRoot = pkPreview != nullptr && pkView != nullptr ? pkPreview->GetPreviewObject(iFurnitureType) : nullptr;
  auto* pkNode = dynamic_cast<NiNode*>(pkRoot);
  if (pkNode == nullptr) return;
  // Added under the fixed name that ClearPreviewObject deletes, so the view holds one piece at a
  // time.
  pkView->AddNIF(kObjectName, pkNode, false, false, false);
  const float fHeight = iFurnitureType == 4 ? 0.5f : iFurnitureType == 5 ? 0.6f : 0.8f;
  pkView->FitCamera(pkNode, QdUIModel::FitSettings{0.5f, fHeight, 0.0f, 2}, 2.0f);
  pkView->SetOrthoZoomMinMax(0.5f, 1.5f);
  pkView->OrthoZoom() = 1.0f;
  pkView->ShiftModel(-20.0f);
  pkView->SetRotationLimit(45.0f, 45.0f, 45.0f);
}

void lwCashShop::ClearPreviewObject() {
  QdUIModel* pkView = ModelView(kObjectView);
  if (pkView == nullptr) return;
  // Taken out of the view before the preview gives the object up, so the view does not go on
  // drawing a node its owner has dropped.
  pkView->DelNIF(kObjectName);
  if (ICashShopPreview* pkPreview = QdCashShop::Instance().GetPreview()) pkPreview->ClearPreviewObject();
}
