/*
 * Takes the thread count from DefaultThreadCount; the header sets the rest.
 */
#include "net/core/tagInitCenterDesc.h"

#include "net/core/DefaultThreadCount.h"

tagInitCenterDesc::tagInitCenterDesc() : ThreadCount(Tesk::DefaultThreadCount()) {}
