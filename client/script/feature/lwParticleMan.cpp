/*
 * Wraps the particle manager's single instance and turns an effect ID from a script into a
 * Particle value that shares ownership of the new instance.
 */
#include "client/script/feature/lwParticleMan.h"

#include "client/script/LuaClass.h"
#include "client/script/lwBase.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"

bool lwParticleMan::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwParticleMan>(L, "ParticleMan")
      .SetConstructor<lua_tinker::Handle<QdParticleMan>>()
      .AddMethod("NewParticle", &lwParticleMan::NewParticle);
  return true;
}

lwParticleMan lwParticleMan::GetParticleMan() { return lwParticleMan(&QdParticleMan::Instance()); }

lwParticle lwParticleMan::NewParticle(const char* pcID) {
  // A missing manager or a nil ID ends here, before the manager is called.
  if (m_pkMan == nullptr || pcID == nullptr) return lwParticle();
  return lwParticle(m_pkMan->GetParticle(pcID, 0, 1.0f, true, true, 0.0f, false, false, false));
}
