/*
 * Passes the window's preview calls on to the shared fitting room and turns its worn items into
 * icon entries. It holds no state of its own: the actor is looked up by name on each call that
 * needs it, so SetPreviewNames comes first, then SavePreviewBaseEquip, then the goods.
 */
#include "client/features/cashshop/QdCashShopPreview.h"

#include <list>

#include "client/features/cashshop/QdCashShopFitting.h"
#include "client/features/cashshop/QdFittingActor.h"
#include "client/features/cashshop/SCashFitItem.h"
#include "client/world/home/QdFurniture.h"

namespace {

void ToEntries(const std::list<SCashFitItem>& kWorn, std::vector<tagCashShopPreviewEntry>& kOut) {
  // The fitting room appends to its lists, whereas the window's vector is replaced, so old icons
  // do not pile up.
  kOut.clear();
  for (const SCashFitItem& kItem : kWorn) {
    tagCashShopPreviewEntry kEntry;
    kEntry.iItemNo = kItem.iItemNo;
    kEntry.iGoodsNo = kItem.iArticleNo;
    kEntry.iEquipPos = kItem.iEquipPos;
    kEntry.byCostume = kItem.bCostume ? 1 : 0;
    kOut.push_back(kEntry);
  }
}

}  // namespace

QdCashShopPreview& QdCashShopPreview::Instance() {
  static QdCashShopPreview s_kPreview;
  return s_kPreview;
}

void QdCashShopPreview::SetPreviewNames(const std::string& kView, const std::string& kActor) {
  QdCashShopFitting::Instance().SetPreviewNames(kView, kActor);
}

void QdCashShopPreview::SavePreviewBaseEquip() {
  QdCashShopFitting& kFitting = QdCashShopFitting::Instance();
  // The result is dropped; without an actor the look saved earlier stays in force.
  kFitting.RememberPlayerLook(kFitting.GetPreviewActor().get());
}

bool QdCashShopPreview::AddPreviewGoods(const tagCashShopGoods& kGoods, std::vector<tagCashShopPreviewEntry>& kOut) {
  QdCashShopFitting& kFitting = QdCashShopFitting::Instance();
  std::list<SCashFitItem> kWorn;
  // The temporary actor handle lives until the whole condition is evaluated, so the raw pointer
  // stays valid throughout TryOn. A refusal leaves the caller's entries as they were.
  if (!kFitting.TryOn(kFitting.GetPreviewActor().get(), kGoods, kWorn)) return false;
  ToEntries(kWorn, kOut);
  return true;
}

bool QdCashShopPreview::RemovePreviewGoods(int32_t iGoodsNo, std::vector<tagCashShopPreviewEntry>& kOut) {
  QdCashShopFitting& kFitting = QdCashShopFitting::Instance();
  std::list<SCashFitItem> kWorn;
  kFitting.TakeOffArticle(kFitting.GetPreviewActor().get(), iGoodsNo, kWorn);
  ToEntries(kWorn, kOut);
  return true;
}

void QdCashShopPreview::ClearPreviewGoods() {
  QdCashShopFitting& kFitting = QdCashShopFitting::Instance();
  kFitting.TakeOffAll(kFitting.GetPreviewActor().get());
}

void QdCashShopPreview::GetPreviewGoods(std::vector<tagCashShopGoods>& kOut) const {
  std::list<SCashArticle> kWorn;
  QdCashShopFitting::Instance().GetWornArticles(kWorn);
  kOut.assign(kWorn.begin(), kWorn.end());
}

void QdCashShopPreview::SetPreviewArticle(int32_t iGoodsNo, const tagCashShopArticle& kArticle) {
  QdCashShopFitting::Instance().SetWornPrice(iGoodsNo, kArticle);
}

// Changes the actor alone: the item does not join the worn goods, so GetPreviewGoods will not
// report it.
int32_t QdCashShopPreview::PutOnPreviewItem(int32_t iItemNo) {
  QdCashShopFitting& kFitting = QdCashShopFitting::Instance();
  return kFitting.WearItem(kFitting.GetPreviewActor().get(), iItemNo);
}

void QdCashShopPreview::TakeOffPreviewItem(int32_t iItemNo) {
  QdCashShopFitting& kFitting = QdCashShopFitting::Instance();
  kFitting.TakeOffItem(kFitting.GetPreviewActor().get(), iItemNo);
}

bool QdCashShopPreview::LoadPreviewObject(const tagCashShopGoods& kGoods) {
  return QdCashShopFitting::Instance().SetFurniturePreview(kGoods);
}

// Without a piece the type argument is left unset, so test the pointer first. The fitting room
// keeps ownership, and the node must be out of the view before ClearPreviewObject or another
// successful LoadPreviewObject destroys the piece.
NiAVObject* QdCashShopPreview::GetPreviewObject(int32_t& iFurnitureType) {
  QdFurniture* pkFurniture = QdCashShopFitting::Instance().GetFurniturePreview();
  if (pkFurniture == nullptr) return nullptr;
  iFurnitureType = pkFurniture->GetFurnitureType();
  return pkFurniture->GetNIFRoot();
}

void QdCashShopPreview::ClearPreviewObject() { QdCashShopFitting::Instance().ClearFurniturePreview(); }
