#pragma once
// The "World" methods of the selection stage: its script value, and the
// character list that stands the account's characters on it.
#include "client/features/login/lwSelectStage.h"
#include "client/script/lwPacket.h"

struct lua_State;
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
