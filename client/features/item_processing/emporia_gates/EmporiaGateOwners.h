#pragma once
// The owners of the emporium gates, sent as a list keyed by the gate
// trigger's ID and stored in the world under the gate object's name.
#include <string>
#include <utility>
#include <vector>

#include "client/features/item_processing/emporia_gates/SGuildEmblemInfo.h"

class QdWorld;

namespace Kt {
class Stream;
}

namespace EmporiaGateOwners {

using CONT_GATE_OWNER = std::vector<std::pair<std::string, SGuildEmblemInfo>>;

// The entries up to the first that does not read; a count larger than the
// bytes could hold reads none.
CONT_GATE_OWNER ReadList(Kt::Stream& kPacket);
// Without a world the list is read and dropped.
void RecvEmporiaGateOwnerList(QdWorld* pkWorld, Kt::Stream& kPacket);

}  // namespace EmporiaGateOwners
