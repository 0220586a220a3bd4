#include "client/world/objects/WorldObjectSeams.h"

#include "base/memory/TSingleton.h"

namespace worldobject {

WorldObjectSeams& Seams() { return Kt::TSingleton<WorldObjectSeams>::Instance(); }

bool IsEffect(NiAVObject* object) { return object != nullptr && Seams().isEffect && Seams().isEffect(object); }

}  // namespace worldobject
