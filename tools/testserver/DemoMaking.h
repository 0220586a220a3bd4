#pragma once
// The item making (14501) of the demo's one making definition: the short
// request of the making window, which names neither the definition nor
// the materials, and the long form naming that definition (the shine
// stone's) are logged and answered with the made item (14503, of no
// mixer's kind) and the item change that takes the definition's copper
// ores from the bag of other items and puts the made item there at slot
// 15, where a further making adds to the first. Too few ores held, or
// another item at slot 15, refuse the making with an empty result. A long
// form of another definition (a mixer's) is refused with a log line; the
// lottery's, naming none, draws the ring for the definition's ores. The
// use of the definition's recipe (12422) is only logged: the client's
// cooking window it opens sends the making.
#include <cstdint>
#include <vector>

#include "base/text/Stream.h"
#include "rules/items/QdItemChangeEvent.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

// The item making's long form after its form word: recipe type,
// definition, count, option flag, rate-up and insurance positions.
struct MakingLongForm {
  static constexpr int32_t kFormWord = 1;
  int32_t recipeType = 0;
  int32_t definition = 0;
  int32_t count = 0;
  uint8_t option = 0;
  SItemPos rateUp;
  SItemPos insurance;
};

// False when the body holds anything but the long form to its end.
bool ReadMakingLongForm(Kt::Stream& body, MakingLongForm& form);

class DemoMaking {
 public:
  explicit DemoMaking(PlayerBags& bags) : m_kBags(bags) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnMaking(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnLongForm(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnRecipeUse(WorldStep& step, Kt::Stream& body);
  // Count makings of the definition, or the failure when the place is taken.
  void Make(WorldStep& step, uint16_t count);

  PlayerBags& m_kBags;
};

}  // namespace testserver
