#pragma once
// The ground the server last put the player on: its number and instance
// GUID, set by the ground change and cleared when the connection goes.
#include "base/text/SIndexGuid.h"

extern SIndexGuid g_kNowGroundKey;
