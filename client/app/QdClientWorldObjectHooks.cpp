#include "client/app/QdClientWorldObjectHooks.h"

#include <memory>
#include <string>

#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/script/LuaValue.h"
#include "client/script/ScriptCall.h"
#include "client/world/actions/QdActionSlot.h"
#include "client/world/effects/QdEffectSound.h"
#include "client/world/effects/WorldObjectEffects.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "rules/units/CUnit.h"

namespace {

// A slot that cannot be read is dropped: the definition then fails.
std::shared_ptr<QdActionSlot> ReadActionSlot(const TiXmlNode* pkElement, NiActorManager*) {
  auto spSlot = std::make_shared<QdActionSlot>();
  return spSlot->ParseXml(pkElement) ? spSlot : nullptr;
}

QdIWorldObject* PetCaller(QdIWorldObject* pkObject) {
  auto* pkActor = dynamic_cast<QdActor*>(pkObject);
  if (pkActor == nullptr || !pkActor->IsUnitType(UT_PET)) return nullptr;
  return dynamic_cast<QdActor*>(pkActor->GetCallerActor());
}

bool PlayObjectSound(int32_t iKind, const std::string& kID, float fVolume, float fMinDistance, float fMaxDistance,
                     NiAVObject* pkObject) {
  QdEffectSound* pkSound = QdEffectSound::GetCurrent();
  if (pkSound == nullptr) return false;
  pkSound->PlayAudioSourceByID(iKind, kID, fVolume, fMinDistance, fMaxDistance, pkObject, nullptr, true);
  return true;
}

}  // namespace

void InstallClientWorldObjectHooks() {
  InstallWorldObjectEffects();
  WorldObjectSeams& kSeams = worldobject::Seams();
  kSeams.readActionSlot = &ReadActionSlot;
  kSeams.copyActionSlot = [](const QdActionSlot& kSlot) { return std::shared_ptr<QdActionSlot>(kSlot.Clone()); };
  kSeams.addUnitMode = [] { return g_iUseAddUnitThread; };
  kSeams.petCaller = &PetCaller;
  kSeams.callObjectScript = [](const std::string& kFunction, QdIWorldObject* pkObject) {
    return CallScriptBool(kFunction.c_str(), lua_tinker::Handle<QdIWorldObject>{pkObject});
  };
  kSeams.playSound = &PlayObjectSound;
}
