#pragma once
// The quest system's notices from the map server.
namespace Kt {
class Stream;
}

// 12428: every NPC's quest states; the NPCs rebuild their marks.
void OnNpcQuestInfo(Kt::Stream& kPacket);
// 12432: the server opens a quest dialog, a daily quest's or the NPC's
// selective list.
void OnQuestDialog(Kt::Stream& kPacket);
