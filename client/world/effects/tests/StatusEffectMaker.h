#pragma once
// Status-effect definitions made from the recorder's documents, as the
// program's loader makes them: by the root element "STATUS_EFFECT".
#include "client/app/QdIXmlObject.h"
#include "client/world/effects/QdStatusEffect.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"

namespace statuseffecttest {

inline void MakeStatusEffects(ClientServicesRecorder& services) {
  services.creators["STATUS_EFFECT"] = [] { return static_cast<QdIXmlObject*>(new QdStatusEffect); };
}

}  // namespace statuseffecttest
