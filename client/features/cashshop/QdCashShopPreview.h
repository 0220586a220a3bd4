#pragma once
// The cash shop window's preview over the fitting room: the goods tried on
// the copy of the player in the named view, listed as the preview icons
// hold them, and the furniture piece of the object view.
#include "client/features/trade/ICashShopPreview.h"

class QdCashShopPreview : public ICashShopPreview {
 public:
  static QdCashShopPreview& Instance();

  void SetPreviewNames(const std::string& kView, const std::string& kActor) override;
  void SavePreviewBaseEquip() override;
  bool AddPreviewGoods(const tagCashShopGoods& kGoods, std::vector<tagCashShopPreviewEntry>& kOut) override;
  // Always true: the icons are drawn again after every removal.
  bool RemovePreviewGoods(int32_t iGoodsNo, std::vector<tagCashShopPreviewEntry>& kOut) override;
  void ClearPreviewGoods() override;
  void GetPreviewGoods(std::vector<tagCashShopGoods>& kOut) const override;
  void SetPreviewArticle(int32_t iGoodsNo, const tagCashShopArticle& kArticle) override;
  int32_t PutOnPreviewItem(int32_t iItemNo) override;
  void TakeOffPreviewItem(int32_t iItemNo) override;
  bool LoadPreviewObject(const tagCashShopGoods& kGoods) override;
  NiAVObject* GetPreviewObject(int32_t& iFurnitureType) override;
  void ClearPreviewObject() override;
};
