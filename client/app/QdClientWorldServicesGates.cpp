// The world's frame gates are the scripts' frame-step gates.
#include "client/app/QdClientWorldServices.h"
#include "client/script/ScriptGate.h"

bool QdClientWorldServices::CallGate(const char* pcFunction) { return CallScriptGate(pcFunction); }
