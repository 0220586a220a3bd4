#pragma once
// In a party summons the target ground (ground index, instance GUID).
#include "base/text/SIndexGuid.h"
