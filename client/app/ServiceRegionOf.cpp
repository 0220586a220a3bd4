/*
 * Asks the shared CLocal on each call and keeps no copy.
 */
#include "client/app/ServiceRegionOf.h"

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"

int32_t CurrentServiceRegion() { return Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion(); }
