/*
 * Registers the sound manager's setter with a check that one is current.
 */
#include "client/world/scene/QdSceneServices.h"

#include "base/util/NeutralRegistry.h"

NEUTRAL_HOOK(QdSceneSoundMan, SetCurrent, [] { return QdSceneSoundMan::GetCurrent() != nullptr; });
