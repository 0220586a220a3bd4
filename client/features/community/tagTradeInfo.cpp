/*
 * Copies the coin bytes into a 64-bit integer, whatever their alignment.
 */
#include "client/features/community/tagTradeInfo.h"

#include <cstring>

int64_t tagTradeInfo::Coins() const {
  int64_t coins = 0;
  std::memcpy(&coins, coinBlock.data(), sizeof(coins));
  return coins;
}
