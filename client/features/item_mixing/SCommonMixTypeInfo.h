#pragma once
// The texts of one common-type mixer type: the window id's suffix and the
// text numbers of its header and of its start refusals.
#include <cstdint>
#include <string>

struct SCommonMixTypeInfo {
  std::wstring kName;
  int32_t iTitleText = 0;
  int32_t iArrowText1 = 0;
  int32_t iArrowText2 = 0;
  int32_t iButtonText = 0;
  int32_t iMessage0 = 0;
  int32_t iNoRecipeMessage = 0;
  int32_t iLackMaterialMessage = 0;
  int32_t iNoMoneyMessage = 0;
};

// Types 0 (none), 1 ("MonsterCard") and 2 ("Composite"); false for others.
bool FindCommonMixTypeInfo(int32_t iType, SCommonMixTypeInfo& kOut);
