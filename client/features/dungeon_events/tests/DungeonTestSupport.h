#pragma once
// The dungeon window tests' surroundings: item definitions made from
// ability pairs, items put into the player's bags, and the program's party
// of "Me" and "Bryn" (level 7 each) under a master.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "base/memory/TSingleton.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/features/party/tests/PartyTestSupport.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdPlayer.h"

namespace dungeontest {

class ItemDefs {
 public:
  void Add(int32_t itemNo, std::initializer_list<std::pair<int32_t, int32_t>> pairs) {
    tagTblDefItem row;
    row.m0[0] = itemNo;
    row.abilRows[0] = itemNo;
    items_[tagTBL_KEY<int>(itemNo)] = row;
    abils_[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, pairs);
  }
  void Build() { Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(items_, abils_); }

 private:
  CItemDefMgr::CONT_ROW items_;
  CItemDefMgr::CONT_ABIL_ROW abils_;
};

inline void GiveItem(QdPlayer& player, int32_t itemNo, uint8_t type, uint8_t slot) {
  QdBase_Item item;
  item.SetItemNo(itemNo);
  item.SetCount(1);
  Kt::GUID guid;
  guid.Data1 = static_cast<uint32_t>(itemNo);
  item.Guid(guid);
  QdBaseItemContainer* container = nullptr;
  ASSERT_EQ(player.GetInven()->GetContainer(type, container), 0);
  ASSERT_EQ(container->AddItemDirect(item, SItemPos(type, slot)), 0);
}

// Party 77... of Me (11...) and Bryn (22...) under the master's GUID byte.
inline void JoinProgramParty(const char* master) {
  using partytest::GuidHex;
  using partytest::MemberHex;
  Kt::Stream packet = friendtest::Packet(GuidHex("77") + "01 00 00 00 02 " + MemberHex("11", "Me") +
                                         MemberHex("22", "Bryn") + "01 00 00 00 50 00 " + GuidHex(master) +
                                         partytest::DefaultOptionHex());
  ASSERT_TRUE(QdClientPartyMgr::Instance().ProcessPacket(15006, packet));
}

}  // namespace dungeontest
