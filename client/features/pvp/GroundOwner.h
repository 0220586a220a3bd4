#pragma once
// Whether the loaded map belongs to the local player: to his character, his
// party or his guild, as the map's owner record names it. A map of any
// other owner kind belongs to everyone; no map belongs to no one.
bool IsIamGroundOwner();
