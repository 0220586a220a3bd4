#pragma once
// What an equipped item or a complete item set adds to an actor beside its
// model: an effect record for the effect display and the looks a set shows.
#include <cstdint>
#include <string>

// Serves the effect kinds whose bits (1, 2, 4) are set in its flags: the
// particle shown when an action starts, when a projectile starts its flight
// and when an action reaches its event key.
struct SItemEffect {
  static constexpr int32_t kKinds[] = {1, 2, 4};
  // What each of the texts holds. Without a node the particle stands at the
  // position node's place; the projectile's particle replaces the other for
  // kind 2.
  enum EText : int32_t { TEXT_NODE, TEXT_POSITION_NODE, TEXT_PARTICLE, TEXT_PROJECTILE_PARTICLE, TEXT_EVENT_KEY };
  std::string kTexts[5];
  int32_t iFlags = 0;
  float fScale = 1.0f;
  // The particle comes off when the action ends.
  bool bFlag = false;
};

// The item a complete set shows at a position; inventory kind 11 is a cash
// look, any other an equipment look.
struct SSetLook {
  int32_t iPosition = 0;
  int32_t iItemNo = 0;
  int32_t iInventory = 0;
};
