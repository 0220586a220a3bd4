#pragma once
// The guild's script functions: the guild windows' layouts call them to
// open and draw the main guild window and to ask about the player's guild.
// Each reads the guild store and keeps nothing of its own.
struct lua_State;

class lwGuild {
 public:
  static bool RegisterGuildScript(lua_State* L);
};
