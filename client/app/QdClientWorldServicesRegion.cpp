/*
 * Answers with the service region the client currently runs for.
 */
#include "client/app/QdClientWorldServices.h"
#include "client/app/ServiceRegionOf.h"

int32_t QdClientWorldServices::GetServiceRegion() { return CurrentServiceRegion(); }
