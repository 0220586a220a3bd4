#pragma once
// The player's unlock flags of one emotion kind: 160 flags, flag n in byte
// n / 8, lowest bit first.
#include <cstdint>

#include "rules/player/QdPlayer.h"

class EmotiUnlockFlags {
 public:
  // False for a kind the player keeps no flags of.
  bool Read(const QdPlayer& kPlayer, uint8_t byKind) { return kPlayer.GetEmotionSet(byKind, m_kFlags); }
  // A number outside 0 to 159 reads as not set.
  bool IsSet(int32_t iNumber) const {
    return iNumber >= 0 && iNumber < kCount && (m_kFlags.abyData[iNumber / 8] >> (iNumber % 8) & 1) != 0;
  }

 private:
  static constexpr int32_t kCount = 160;
  SPlayerSavedSlot m_kFlags;
};

// The sub type the emotion table gives the item of a kind; false without a
// row.
bool FindEmotiItemRow(uint8_t byKind, int32_t iID, int32_t& iSubType);
