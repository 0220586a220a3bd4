#pragma once
// What the sweethearts' NPCs say: a line in the chat log under the NPC's
// title and a balloon over the NPC, or a balloon naming the couple.
#include <cstdint>
#include <string>

class SweetHeartNpcTalk {
 public:
  // The text of the number, in the log and over the NPC of the GUID text.
  static void SweetHeartNPC_TalkCall(int32_t iTextNo, const std::wstring& kNpcGuid);
  // The couple's two names over the NPC; nothing when either is empty.
  static void SweetHeartVillageNPC_TalkCall(const std::wstring& kName1, const std::wstring& kName2,
                                            const std::wstring& kNpcGuid);
};
