#pragma once
// What an equipped item or a complete item set adds to an actor beside its
// model: an effect record for the effect display and the looks a set shows.
#include <cstdint>
#include <string>

// Serves the effect kinds whose bits (1, 2, 4) are set in its flags.
struct SItemEffect {
  std::string kTexts[5];
  int32_t iFlags = 0;
  float fScale = 1.0f;
  bool bFlag = false;
};

// The item a complete set shows at a position; inventory kind 11 is a cash
// look, any other an equipment look.
struct SSetLook {
  int32_t iPosition = 0;
  int32_t iItemNo = 0;
  int32_t iInventory = 0;
};
