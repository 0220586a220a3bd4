#pragma once
// What the status effects ask of the client around the actor: the pilot
// registry, the current world (world particles, dark sight, the focus
// filter, time bars), the local input, sounds, scripts, the buff list, the
// screen overlay and the game clock. The client installs one while it
// runs; without one every step that needs it is skipped.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"

class CEffectDef;
class IStatusEffectActor;
class IStatusEffectPilot;
class NiAVObject;
class NiSourceTexture;
class QdParticle;

class IStatusEffectWorld {
 public:
  virtual ~IStatusEffectWorld() = default;

  static IStatusEffectWorld* GetCurrent();
  static void SetCurrent(IStatusEffectWorld* pkWorld);

  // Pilots.
  virtual IStatusEffectPilot* FindPilot(const Kt::GUID&) { return nullptr; }
  virtual IStatusEffectPilot* GetPlayerPilot() { return nullptr; }
  virtual bool IsMyPlayer(const Kt::GUID&) { return false; }

  // The current world; false while none is loaded.
  virtual bool HasWorld() { return false; }
  // A world slot for the particle; scale 0 or below leaves its scale.
  virtual int32_t AttachParticle(QdParticle*, const NiPoint3&, float) { return -1; }
  virtual void DetachParticle(int32_t) {}
  virtual void SetEffectPhase(QdParticle*, int32_t) {}
  virtual int32_t GetGroundAttribute() { return 0; }
  virtual bool IsForceSpot() { return false; }
  virtual void SetDarkSight(bool) {}
  virtual float GetWorldFocusFilterAlpha() { return 0.0f; }
  virtual void SetShowWorldFocusFilter(uint32_t, float, float, float, bool, bool, bool) {}
  virtual void AddEffectTimeBar(const Kt::GUID&, int32_t, int64_t, const CEffectDef*) {}

  // A particle of the effect definitions with only the scale applied.
  virtual NiPointer<QdParticle> CreateParticle(const std::string& kEffectID, float fScale);
  // The number the script function answers for the actor; 0 when the
  // global is no function.
  virtual float CallScriptNumber(const char*, IStatusEffectActor*) { return 0.0f; }
  virtual void CallScript(const char*, IStatusEffectActor*) {}
  virtual void CallScriptNumbers(const char*, int32_t, int32_t) {}
  virtual void RunEventScript(int32_t) {}

  // The local input manager; false while it does not exist.
  virtual bool HasLocalInput() { return false; }
  virtual void SetInputEnable(int32_t, bool) {}
  virtual void SetInputDirReverse(bool) {}

  virtual void PlaySound(const std::string&, IStatusEffectActor*, int32_t) {}
  virtual void StopSound(const std::string&) {}

  // The local player's buff list and warning lines.
  virtual void AddBuff(int32_t, int32_t, int32_t, bool, int32_t, int64_t, int64_t) {}
  virtual void RemoveBuff(int32_t) {}
  virtual void AddWarnData(const std::wstring&, int32_t) {}
  // A text of the tables. A definition string is found or not (an empty
  // one is found); an absent interface text is empty.
  virtual bool GetDefString(int32_t, std::wstring&) { return false; }
  virtual std::wstring GetTableText(int32_t) { return std::wstring(); }

  // The screen overlay (the renderer's default target and the program's
  // screen effects unless replaced).
  virtual void GetScreenSize(int32_t& iWidth, int32_t& iHeight);
  virtual void AddScreenEffect(const std::string& kPath, float x, float y, int32_t iKey, uint32_t uiLife,
                               uint32_t uiFade);
  virtual void KillScreenEffect(int32_t iKey);
  // The render pipeline rebuilds the drawing data of geometry whose
  // textures changed.
  virtual void RefreshGeometry(NiAVObject*) {}
  // A texture of the texture cache; null when it cannot be made.
  virtual NiPointer<NiSourceTexture> GetTexture(const std::string& kPath);

  // The game clock: milliseconds since the servers' start of the clock and
  // the current date in milliseconds.
  virtual int64_t GetServerElapsedTime() { return 0; }
  virtual int64_t GetCurrentDateMs() { return 0; }
  // The system millisecond timer.
  virtual uint32_t TimeGetTime();
};
