#pragma once
// The manufacture with the demo's tools: one (21301: the tool's position,
// a flag the client's script chose) or a bundle of them (21303: the
// tool's item number, the count). Each manufacture uses up one tool and
// makes one of the tool's product, put onto a stack with room or into a
// free slot, all told in one item change; the client handles no answer of
// its own. Another item, too few tools or no room for the products is
// refused with a log line and changes nothing; a bundle count below 1 or
// past kMaxBundle closes the session.
#include <cstdint>
#include <vector>

#include "rules/items/QdItemChangeEvent.h"
#include "tools/testserver/DemoItemAmounts.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class ItemManufacture {
 public:
  // The demo's tools and what each makes: the herbal kit a herb tonic,
  // the scribing kit a rune scroll.
  static constexpr int32_t kTool = 31200;
  static constexpr int32_t kProduct = 31201;
  static constexpr int32_t kScribingKit = 31600;
  static constexpr int32_t kRuneScroll = 31601;

  // The product of a tool; 0 for an item that is no tool.
  static int32_t ProductOf(int32_t toolNo);
  // More manufactures than a bag of stacks could feed is a broken request.
  static constexpr int32_t kMaxBundle = 9999;

  ItemManufacture(PlayerBags& bags, const DemoItemAmounts& amounts) : m_kBags(bags), m_kAmounts(amounts) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnManufacture(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnBundle(WorldStep& step, Kt::Stream& body);
  // Whether the count of products fits the bags; logged when not.
  bool RoomForProducts(WorldStep& step, const char* work, int32_t product, int32_t count) const;
  // Puts the products in and tells the whole change.
  void Deliver(WorldStep& step, const char* work, int32_t product, int32_t count,
               std::vector<QdItemChangeEvent>& events);

  PlayerBags& m_kBags;
  const DemoItemAmounts& m_kAmounts;
};

}  // namespace testserver
