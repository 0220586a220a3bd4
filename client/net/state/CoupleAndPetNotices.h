#pragma once
// Notices that stand beside the item change: a unit's couple state, item
// changes of the pet's inventory and one entry of the quick-slot bar.
namespace Kt {
class Stream;
}

void Recv_CoupleState(Kt::Stream& packet);
void Recv_PetItemChange(Kt::Stream& packet);
void Recv_QuickSlotChange(Kt::Stream& packet);
