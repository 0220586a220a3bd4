#pragma once
// The cash shop's fitting room: articles tried on a copy of the player's
// actor in the shop window's model view, each replacing what the character
// wears there until it is taken off, and the list and total of what is
// worn. The window passes the view's actor (null when it has none). A
// piece of furniture is previewed on its own.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/features/cashshop/SCashArticle.h"
#include "client/features/cashshop/SCashFitItem.h"

class CItemDef;
class IFittingActor;
class QdFittingActor;
class QdFurniture;

class QdCashShopFitting {
 public:
  static constexpr int32_t kOutfitSet = 3;
  static constexpr int32_t kNoPreviewActor = -2;

  static QdCashShopFitting& Instance();

  void SetPreviewNames(const std::string& kModel, const std::string& kActor);
  const std::string& GetPreviewModelName() const { return m_kModelName; }
  const std::string& GetPreviewActorName() const { return m_kActorName; }
  // The actor of the preview names; null when the view or actor is gone.
  std::unique_ptr<QdFittingActor> GetPreviewActor() const;

  // What the actor shows before anything is tried on: its default parts
  // and the player's worn equipment. False without an actor or inventory.
  bool RememberPlayerLook(IFittingActor* pkActor);
  // False, the worn list unchanged, for an article the player cannot try
  // on or one already worn; a refusal for gender, class or the item's row
  // is reported by a warning line.
  bool TryOn(IFittingActor* pkActor, const SCashArticle& kArticle, std::list<SCashFitItem>& kOut);
  bool TakeOffArticle(IFittingActor* pkActor, int32_t iArticleNo, std::list<SCashFitItem>& kOut);
  // Everything off and the default parts shown again.
  void TakeOffAll(IFittingActor* pkActor);
  // 1, or kNoPreviewActor.
  int32_t WearItem(IFittingActor* pkActor, int32_t iItemNo);
  // What the player wore at the item's place comes back.
  void TakeOffItem(IFittingActor* pkActor, int32_t iItemNo);
  // Appends the items of the worn articles the player can wear.
  void BuildWornList(IFittingActor* pkActor, bool bEquipAll, std::list<SCashFitItem>& kOut);
  std::list<SCashArticle>& GetWornArticles(std::list<SCashArticle>& kOut) const;
  // The paid price of every worn article's first price; sets the expected
  // mileage as the basket does.
  int64_t GetFittingTotal() const;
  void SetWornPrice(int32_t iArticleNo, const SCashPrice& kPrice);
  // Everything taken off the preview actor and the names forgotten.
  void Clear();

  // The piece of the article's first item, made ready for the furniture
  // view; false for an article without items or an item that is no
  // furniture. The window adds and removes its node.
  bool SetFurniturePreview(const SCashArticle& kArticle);
  void ClearFurniturePreview();
  QdFurniture* GetFurniturePreview() const { return m_spFurniture.get(); }
  const SCashArticle& GetFurnitureArticle() const { return m_kFurnitureArticle; }

  // The class's bit of the mask; none for a class outside 1 to 63.
  static bool ClassAllowed(int64_t i64Mask, int32_t iClass);

 private:
  bool TryOnSet(IFittingActor* pkActor, const SCashArticle& kArticle, int32_t iGender, int32_t iClass);
  bool TryOnSingle(IFittingActor* pkActor, const SCashArticle& kArticle, int32_t iGender, int32_t iClass);
  // Makes room for a costume part: false for the same article worn.
  bool ReplaceCostume(IFittingActor* pkActor, const SCashArticle& kArticle, const CItemDef& kDef);
  bool ReplaceEquipment(IFittingActor* pkActor, const SCashArticle& kArticle, const CItemDef& kDef);

  std::vector<SCashArticle> m_kWorn;
  std::map<int32_t, int32_t> m_kOwnItems;         // equipment slot -> item
  std::map<int32_t, int32_t> m_kOwnDefaultParts;  // part index -> item
  std::string m_kModelName;
  std::string m_kActorName;
  struct FurnitureDeleter {
    void operator()(QdFurniture* pkFurniture) const;
  };
  std::unique_ptr<QdFurniture, FurnitureDeleter> m_spFurniture;
  SCashArticle m_kFurnitureArticle;
};
