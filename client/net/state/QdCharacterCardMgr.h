#pragma once
// The local player's character card as the item change keeps it: its
// fields, comment, open state and popularity totals. Made on first use.
#include "rules/items/SCharacterCard.h"

class QdCharacterCardMgr {
 public:
  static QdCharacterCardMgr& Instance();

  SCharacterCard& Card() { return card_; }
  // A fresh card, as before the first log-in.
  void Reset() { card_ = SCharacterCard(); }

 private:
  SCharacterCard card_;
};
