/*
 * Defines the one program-wide ground key; it holds no logic.
 */
#include "client/net/state/NowGroundKey.h"

SIndexGuid g_kNowGroundKey;
