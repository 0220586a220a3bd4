#pragma once
// The fitting room behind the cash shop's preview: goods tried on the
// preview character of the named view, and a piece of furniture shown on
// its own.
#include <cstdint>
#include <string>
#include <vector>

#include "client/features/trade/tagCashShopPreviewEntry.h"

class NiAVObject;
struct tagCashShopArticle;
struct tagCashShopGoods;

class ICashShopPreview {
 public:
  virtual ~ICashShopPreview() = default;
  virtual void SetPreviewNames(const std::string& kView, const std::string& kActor) = 0;
  // The character's look now is what clearing the preview brings back.
  virtual void SavePreviewBaseEquip() = 0;
  // The goods on the preview character and what it now wears; false when
  // nothing changed.
  virtual bool AddPreviewGoods(const tagCashShopGoods& kGoods, std::vector<tagCashShopPreviewEntry>& kOut) = 0;
  virtual bool RemovePreviewGoods(int32_t iGoodsNo, std::vector<tagCashShopPreviewEntry>& kOut) = 0;
  virtual void ClearPreviewGoods() = 0;
  // The goods worn now, in the order they were tried on.
  virtual void GetPreviewGoods(std::vector<tagCashShopGoods>& kOut) const = 0;
  // One item worn or taken off again by item number, as the gacha tabs try
  // their items; wearing answers 1, or -2 without a preview character.
  virtual int32_t PutOnPreviewItem(int32_t iItemNo) = 0;
  virtual void TakeOffPreviewItem(int32_t iItemNo) = 0;
  // The worn goods is bought with that period.
  virtual void SetPreviewArticle(int32_t iGoodsNo, const tagCashShopArticle& kArticle) = 0;
  // The furniture of the goods' first item; false for goods without items
  // or an item that is no furniture.
  virtual bool LoadPreviewObject(const tagCashShopGoods& kGoods) = 0;
  // The furniture's scene root and type; null without one.
  virtual NiAVObject* GetPreviewObject(int32_t& iFurnitureType) = 0;
  virtual void ClearPreviewObject() = 0;
};
