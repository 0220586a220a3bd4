// The world's frame gates are the scripts' yes-or-no questions by name.
#include "client/app/QdClientWorldServices.h"
#include "client/script/ScriptCall.h"

bool QdClientWorldServices::CallGate(const char* pcFunction) { return CallLuaFuncBool(pcFunction); }
