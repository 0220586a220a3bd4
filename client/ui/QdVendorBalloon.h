#pragma once
// A personal shop's title over its owner's head: the party balloon's
// plate and layout with the shop's images. A click asks whether to visit
// the shop.
#include "client/ui/QdPartyBalloon.h"

class QdVendorBalloon : public QdPartyBalloon {
 public:
  static const Kind SHOP;

  QdVendorBalloon() : QdPartyBalloon(SHOP) {}

  // An empty title is neither drawn nor clicked. True when the text was
  // made or laid out anew.
  bool SetNewTitle(const std::wstring& kTitle, const Kt::GUID& kOwner) {
    return QdPartyBalloon::SetNewTitle(kTitle, kOwner, true);
  }
  const Kt::GUID& GetOwner() const { return GetGroup(); }
  // A left click in the plate by a player in no party, who runs no shop
  // and does not own this one: the visit question opens. A player in a
  // party is told so.
  bool ProcessInput(const QdInput& kInput);
};
