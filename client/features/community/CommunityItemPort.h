#pragma once

#include "client/uiscript/IUICommunityItemPort.h"

// The item uses of the community: the card items open the own card to fill
// in, the emblem item the guild's emblem choice.
class CommunityItemPort : public IUICommunityItemPort {
 public:
  bool PlayerHasCharacterCard() override;
  void ShowCharacterCardEntry(int32_t useType, int32_t backgroundNo) override;
  void OpenGuildEmblemSelect(int32_t itemNo, const SItemPos& position) override;
};
