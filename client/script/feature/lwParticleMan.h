#pragma once
// Script class "ParticleMan": makes effect instances by effect id. The
// global "GetParticleMan" gives the program's particle manager.
#include "client/script/LuaValue.h"
#include "client/script/feature/lwParticle.h"

struct lua_State;
class QdParticleMan;

class lwParticleMan {
 public:
  lwParticleMan() = default;
  explicit lwParticleMan(lua_tinker::Handle<QdParticleMan> kHandle) : m_pkMan(kHandle.pointer) {}
  explicit lwParticleMan(QdParticleMan* pkMan) : m_pkMan(pkMan) {}

  static bool RegisterWrapper(lua_State* L);
  static lwParticleMan GetParticleMan();

  // A Particle of no instance for an unknown id or a value of no manager.
  lwParticle NewParticle(const char* pcID);

 private:
  QdParticleMan* m_pkMan = nullptr;
};
