#pragma once
// The makings of the demo's mixer recipes (the common-type mixer's ember
// elixir, the equipment mix creator's bronze blade, the monster card
// mixer's beast card from the wolf and boar cards, the coin changer's
// ruby from five coins, which no recipe item names): a recipe's use
// (12422) is only logged, as the client's mixer it opens sends the making;
// the long form of the item making (14501) naming a recipe's definition
// takes, for each mix asked, the recipe and the definition's materials
// from the stacks of the other items and gives the made item onto a stack
// with room or into a free slot; the answer is the made item with the
// recipe's kind bits (14503), then the item change of the making's cause
// (46), on which the equipment mix creator rebuilds itself. The rate-up and
// insurance positions are read and left alone: the demo's mixes always
// succeed. Too few materials, or no room, give the empty result, by which
// the client opens the mixer's failure window. Other forms and
// definitions are left to the item making; a mix count below 1 or past
// kMaxMixes, or a long form of another size, closes the session.
#include <cstdint>

#include "tools/testserver/DemoItemAmounts.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

struct MixerRecipe;

class MixerMaking {
 public:
  // More mixes than a bag of stacks could feed is a broken request.
  static constexpr int32_t kMaxMixes = 9999;

  MixerMaking(PlayerBags& bags, const DemoItemAmounts& amounts) : m_kBags(bags), m_kAmounts(amounts) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnRecipeUse(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnMaking(WorldStep& step, Kt::Stream& body);
  void Mix(WorldStep& step, const MixerRecipe& recipe, int32_t mixes);
  // Whether the stacks hold what the mixes use up; the shortfall logged.
  bool EnoughMaterials(WorldStep& step, const MixerRecipe& recipe, int32_t mixes) const;
  static void SendFailure(WorldStep& step, const MixerRecipe& recipe);

  PlayerBags& m_kBags;
  const DemoItemAmounts& m_kAmounts;
};

}  // namespace testserver
