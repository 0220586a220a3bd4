#pragma once
// The "World" methods of the selection stage: its script value, and the
// character list that stands the account's characters on it.
#include <cstdint>
#include <vector>

#include "base/text/GUID.h"
#include "client/features/login/lwSelectStage.h"
#include "client/script/lwPacket.h"
#include "rules/items/SEnchantInfo.h"

struct lua_State;
class CUnit;
class QdActor;
class QdWorld;
class lwWorld;
namespace Kt {
class Stream;
}

// After the "World" class: its two methods SetSelectStage and
// Recv_AddReadyCharacter.
void RegisterWorldSelectionMethods(lua_State* L);

lwSelectStage World_SetSelectStage(lwWorld& kWorld, bool bKeep);
void World_Recv_AddReadyCharacter(lwWorld& kWorld, lwPacket kPacket);
// The body of the character list (after its type): the characters, their
// worn items, the option word and the premium and event records. The
// stage takes the characters, which stand on their spawn nodes in the world.
void RecvAddReadyCharacter(QdWorld& kWorld, Kt::Stream& kPacket);

// A worn item of the character list: what its owner wears where.
struct SReadyItem {
  Kt::GUID kItem;
  Kt::GUID kOwner;
  uint8_t byKind = 0;
  uint8_t bySlot = 0;
  int32_t iItemNo = 0;
  uint16_t usCount = 0;
  SEnchantInfo kEnchant;
  uint8_t byState = 0;
};
// The count and its 89-byte records; false, logged, when the count does not
// fit the bytes left or a record cannot be read.
bool ReadReadyItems(Kt::Stream& kPacket, std::vector<SReadyItem>& kItems);
// The owner's items go into its inventory at their places and its actor
// (when it has one) puts each on.
void WearReadyItems(CUnit& kOwner, QdActor* pkActor, const std::vector<SReadyItem>& kItems);
