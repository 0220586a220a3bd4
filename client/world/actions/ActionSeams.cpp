#include "client/world/actions/ActionSeams.h"

#include "base/memory/TSingleton.h"

ActionSeams& ActionSeams::Get() { return Kt::TSingleton<ActionSeams>::Instance(); }

bool ActionSeams::SingleMode() { return Get().singleMode && Get().singleMode(); }

bool ActionSeams::BoundKeyDown(uint32_t ukey) { return Get().boundKeyDown && Get().boundKeyDown(ukey); }

bool ActionSeams::KeyIsDown(uint32_t ukey) { return Get().keyIsDown && Get().keyIsDown(ukey); }
