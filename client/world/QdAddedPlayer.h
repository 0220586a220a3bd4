#pragma once
// The player whose pilot a GUID names, once the world has placed him (his
// actor added), else null: only such a player lends a pet his stats.
class QdPlayer;
namespace Kt {
class GUID;
}

QdPlayer* AddedPlayerOf(const Kt::GUID& kGuid);
