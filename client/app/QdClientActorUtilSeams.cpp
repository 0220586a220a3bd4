/*
 * Connects the actor utilities to the particle manager, the memory worker group and the
 * achievement lookup by setting hooks on one shared object, which call into them only once this
 * has run.
 */
#include "client/app/QdClientActorUtilSeams.h"

#include "client/actor/ActorUtilSeams.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/ui/AchievementLookups.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"

void InstallActorUtilSeams() {
  ActorUtilSeams& kSeams = ActorUtilSeams::Get();
  kSeams.makeParticle = [](const std::string& kParticle, float fScale) -> NiPointer<NiAVObject> {
    // Keeps a reference to the particle until the base-class pointer has taken its own.
    const NiPointer<QdParticle> spParticle = QdParticleMan::Instance().GetScaledParticle(kParticle, fScale);
    return NiPointer<NiAVObject>(static_cast<QdParticle*>(spParticle));
  };
  kSeams.deleteObject = [](NiAVObject* pkObject) {
    if (pkObject != nullptr) QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY).DoDeleteObject(pkObject, 0);
  };
  kSeams.achievementNo = &FindAchievementTitleOfItem;
}
