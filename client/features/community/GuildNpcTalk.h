#pragma once
// The guild NPC's answers to the guild's requests, in the quest manager's
// talk window with the guild's portrait.
#include <cstdint>

class GuildNpcTalk {
 public:
  // The talk kind of a plain answer; the name check and the creation test
  // answer with kinds of their own.
  static constexpr int32_t KIND_ANSWER = 102;
  static constexpr int32_t KIND_NAME_FREE = 106;
  static constexpr int32_t KIND_CREATION_OPEN = 110;

  // The NPC the player talks to says the text. With no such NPC in the
  // world (the request came from the guild window) the text goes to the
  // chat log instead, where the player still reads it.
  static void Show(int32_t textNo, int32_t kind = KIND_ANSWER);
};
