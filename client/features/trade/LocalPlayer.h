#pragma once
// The local player's unit, or null before there is one; its pilot's GUID,
// false before it is known.
namespace Kt {
class GUID;
}
class CUnit;

CUnit* LocalPlayerUnit();
bool LocalPlayerPilotGuid(Kt::GUID& kGuid);
