#include "client/script/QdIScriptObject.h"

#include "client/script/ScriptBorrowRegistry.h"

// Scripts that kept the object read nil once its world drops it.
QdIScriptObject::~QdIScriptObject() { ScriptBorrowRegistry::Leave(this); }
