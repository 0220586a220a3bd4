#pragma once
// The local player as the guild answers treat it: who it is, its actor,
// and its own skill set, into which the guild's skills are learned.
#include "base/text/GUID.h"

class QdActor;

struct GuildPlayer {
  // Whether the character is the local player.
  static bool Is(const Kt::GUID& character);
  // Null without a player or its actor.
  static QdActor* Actor();
  static void RebuildSkillTree();
  // The guild's skills leave the player's own skill set, and the skill
  // tree follows.
  static void EraseGuildSkills();
};
