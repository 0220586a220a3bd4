#pragma once
// The item-change notification (type 12348): for one unit, a list of change
// events applied in order to its inventory, actor and the records kept
// beside the inventory, then windows and scripts refreshed once.
namespace Kt {
class Stream;
}

void Recv_PT_M_C_NFY_ITEM_CHANGE(Kt::Stream& packet);
