#pragma once
// A mixer of a recipe item and materials from the bags: the making
// definition's materials matched against the inventory.
#include <map>

#include "client/features/item_mixing/QdIMixBase.h"
#include "client/features/item_mixing/SMixMaterial.h"

class QdItemMixBase : public QdIMixBase {
 public:
  // By item number, ascending; never holds the recipe.
  using CONT_MATERIAL = std::map<int32_t, SMixMaterial>;

  void Clear() override;
  bool SetRecipe(int32_t iRecipeNo) override;
  virtual bool SetRecipePos(const SItemPos& kPos);

  bool RefreshAllMaterials();
  const SMixMaterial& GetRecipe() const { return m_kRecipe; }
  const CONT_MATERIAL& GetMaterials() const { return m_kMaterials; }

 protected:
  CONT_MATERIAL m_kMaterials;
  SMixMaterial m_kRecipe;
};

// The bags' first position and total count of the material's item, leaving
// the further containers out; false (held 0) when none is found.
bool RefreshMaterial(SMixMaterial& kMaterial);
