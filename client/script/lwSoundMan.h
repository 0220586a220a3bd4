#pragma once
// Script class "SoundMan": the sound manager's environment-sound debug
// drawing switch, which changes nothing in the game.
struct lua_State;

class lwSoundMan {
 public:
  static bool RegisterWrapper(lua_State* L);
  static lwSoundMan GetSoundMan() { return lwSoundMan(); }

  void SetEnvSoundDebugRenderingOn() {}
  void SetEnvSoundDebugRenderingOff() {}
};
