#pragma once
// Script class "Particle": one effect instance made by a script. The value
// keeps the instance alive until the script drops it. Its two methods take
// their arguments and change nothing: effects are shown through the actor
// and world classes.
#include <cstdint>

#include "client/script/LuaValue.h"
#include "client/script/lwPoint3.h"
#include "engine/system/NiPointer.h"

struct lua_State;
class QdParticle;

class lwParticle {
 public:
  lwParticle() = default;
  explicit lwParticle(lua_tinker::Handle<QdParticle> kHandle);
  explicit lwParticle(NiPointer<QdParticle> spParticle);
  ~lwParticle();
  lwParticle(const lwParticle& kOther);
  lwParticle& operator=(const lwParticle& kOther);

  static bool RegisterWrapper(lua_State* L);

  QdParticle* Get() const;
  bool SetTrigger(const char* pcName, int32_t iA, int32_t iB);
  void SetVelocity(lwPoint3 kVelocity);

 private:
  NiPointer<QdParticle> m_spParticle;
};
