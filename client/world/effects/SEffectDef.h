#pragma once
// One effect definition of "effect.xml", kept by the particle cache under
// the effect's lower-cased id.
#include <string>

struct SEffectDef {
  // The scene file of a "NIF" effect, or the effect's name in the effects
  // runtime's bank for "FX".
  std::string m_kPath;
  float m_fScale = 1.0f;
  bool m_bLoop = false;
  bool m_bZTest = true;
  // Elapsed time at which the sound plays; below 0 no sound.
  float m_fSoundTime = -1.0f;
  bool m_bAutoGround = false;
  bool m_bUseAppAccumTime = false;
  bool m_bNoFollowParentRotation = false;
  bool m_bNoUseCache = false;
  float m_fAliveTime = 0.0f;
  std::string m_kSoundID;
  std::string m_kSourceType = "NIF";
  std::string m_kSpriteXml;
};
