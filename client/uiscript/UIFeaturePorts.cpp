/*
 * Holds the single shared set of feature ports and reports which of them are empty. FeaturePorts
 * hands out the instance, and the table entry at the end reads that same instance when its
 * function runs, so the report reflects the ports set by then.
 */
#include "client/uiscript/UIFeaturePorts.h"

#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"

UIFeaturePorts& FeaturePorts() {
  // Created on the first call, so code running during static initialisation can already use it.
  static UIFeaturePorts ports;
  return ports;
}

std::vector<std::string> UIFeaturePorts::NeutralEntries() const {
  // A new port changes the size and stops the build here. The check sees only the size: the name
  // string and the argument list must both be extended by hand, in the same order as each other.
  static_assert(sizeof(UIFeaturePorts) == 37 * sizeof(void*), "every port is listed");
  return neutral::Empty("selection, chatGuild, community, communityItems, processing, enhancement, quests, shops, "
                        "housing, party, pets, missions, maps, content, skills, skillSets, movies, itemMixing, enhanceItems, "
                        "itemBinding, plusUpgrade, rarityUpgrade, rarityAmplify, rarityBuildUp, seal, repair, "
                        "drawBoxes, jewelBox, treasureChest, manufacture, convert, cooking, lottery, itemMaking, "
                        "memTransCard, socket, crafting",
                        selection, chatGuild, community, communityItems, processing, enhancement, quests, shops,
                        housing, party, pets, missions, maps, content, skills, skillSets, movies, itemMixing, enhanceItems,
                        itemBinding, plusUpgrade, rarityUpgrade, rarityAmplify, rarityBuildUp, seal, repair,
                        drawBoxes, jewelBox, treasureChest, manufacture, convert, cooking, lottery, itemMaking,
                        memTransCard, socket, crafting);
}

NEUTRAL_TABLE(UIFeaturePorts, "UIFeaturePorts", [] { return FeaturePorts().NeutralEntries(); });
