#pragma once
// Small notices forwarded to what shows them: mission scores, result values
// and marks, the chain-attack counter, the player's record map and the
// server's lock and unlock of the player's input.
namespace Kt {
class Stream;
}

void Recv_MissionScore(Kt::Stream& packet);
void Recv_MissionCompleteValues(Kt::Stream& packet);
void Recv_ShowMissionMark(Kt::Stream& packet);
void Recv_ChainAttack(Kt::Stream& packet);
void Recv_PlayerRecordMap(Kt::Stream& packet);
void Recv_LockPlayerInput(Kt::Stream& packet);
void Recv_UnlockPlayerInput(Kt::Stream& packet);
