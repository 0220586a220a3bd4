#include "client/app/QdClientEffects.h"

#include "client/app/QdOskavel.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/world/effects/QdFxStudio.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/effects/WorldObjectEffects.h"

namespace {

float ApplicationAccumTime() { return g_pkApp != nullptr ? g_pkApp->GetAccumTime() : 0.0f; }

}  // namespace

void InstallClientEffects() {
  // Effects animated with the application's time take it from the program.
  QdParticle::SetAppAccumTimeSource(&ApplicationAccumTime);
  // World objects update the effects they carry, which follow their nodes,
  // fade and end.
  InstallWorldObjectEffects();
  QdStartUpRegistry& kSteps = QdStartUpRegistry::Instance();
  // A runtime whose bank does not load still stands; the step goes on.
  kSteps.Add(QdStartUpRegistry::EFFECTS_RUNTIME, [] { return QdFxStudio::Instance().Init(); });
  kSteps.Add(QdStartUpRegistry::PARTICLES, [] { return QdParticleMan::Instance().ParseXml("effect.xml"); });
  // The effect cache goes while the engine still stands, not at exit, and
  // before the runtime: its templates of the runtime end their effects on
  // the runtime's manager.
  QdShutDownRegistry::Instance().Add(QdShutDownRegistry::PARTICLES, [] {
    QdParticleMan::Instance().Release();
    QdFxStudio::Instance().Terminate();
  });
}
