#pragma once
// The alarm-mission window "FRM_ALRAM_MISSION": a timed mission the server
// starts, advances, fails and completes, mirrored in the player's mission
// state with its title, countdown, first objective and rewards. The start
// is also read again after a map entry, with the counts of a running
// mission.
class QdAlramMission;

namespace Kt {
class Stream;
}

bool RecvAlramMissionBegin(Kt::Stream& packet);
// A fail keeps the window open; only a fail without the player closes it.
void RecvAlramMissionFail(Kt::Stream& packet);
bool RecvAlramMissionCount(Kt::Stream& packet);
// A completion closes the window.
void RecvAlramMissionComplete(Kt::Stream& packet);

void AlramMissionFail(QdAlramMission& mission);
void AlramMissionComplete(QdAlramMission& mission);
