#pragma once
// The catalogue's category trees as the cash shop window chooses in them:
// the top category of a tab of the current shop type, then a sub-category
// of it. Each choice becomes the current one.
#include <cstdint>

struct tagCashShopCategory;

class ICashShopCategories {
 public:
  virtual ~ICashShopCategories() = default;
  virtual bool SelectTopCategory(int32_t iIndex, tagCashShopCategory& kOut) = 0;
  virtual bool SelectSubCategory(int32_t iIndex, tagCashShopCategory& kOut) = 0;
};
