#pragma once
// Hand-written catalogue records and a test that puts the catalogue, the
// shop state, the game tables, message boxes and the local player back.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/system/NiMessageBox.h"
#include "rules/tables/CashShopRecords.h"

namespace cashshoptest {

struct Price {
  uint8_t byUnit = 0;
  int32_t iPeriod = 0;
  uint32_t dwPrice = 0;
  uint32_t dwSalePrice = 0;
  uint8_t bySale = 0;
  uint8_t byMileage = 0;
};

SCashShopRecord1 Category(uint8_t byLevel, uint8_t byOrder, int32_t iTopParent, int32_t iSubParent,
                          const std::wstring& kName);
// An article of the category selling the items once each.
SCashShopRecord2 Article(int32_t iNo, int32_t iCategory, std::initializer_list<int32_t> kItems,
                         std::initializer_list<Price> kPrices);

std::vector<std::string>& Boxes();

class CatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The tables installed and the catalogue built from them.
  void Build(CONT_CASHSHOP_TABLE1 kCategories, CONT_CASHSHOP_TABLE2 kArticles);

 private:
  NiMessageBoxFunction m_pfnSavedBox = nullptr;
};

}  // namespace cashshoptest
