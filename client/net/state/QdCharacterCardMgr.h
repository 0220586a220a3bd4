#pragma once
// The local player's character card as the item change keeps it: its
// fields, comment, open state and popularity totals. Made on first use.
#include "rules/items/SCharacterCard.h"

class QdCharacterCardMgr {
 public:
  static QdCharacterCardMgr& Instance();

  SCharacterCard& Card() { return card_; }

 private:
  SCharacterCard card_;
};
