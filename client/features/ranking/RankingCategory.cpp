/*
 * Sorts ranking types into three categories; a type not listed falls to category 0.
 */
#include "client/features/ranking/RankingCategory.h"

int32_t GetRankingCategory(int32_t iType) {
  switch (iType) {
    case 1002:
    case 1003:
    case 1014:
      return 1;
    case 1004:
    case 1011:
    case 1012:
    case 1013:
    case 1015:
      return 2;
    default:
      return 0;
  }
}
