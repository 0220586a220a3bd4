#pragma once
// Units leaving the view, drop boxes picked up and shine stones taken.
#include <cstdint>

namespace Kt {
class Stream;
}

// The kind (1 for type 12335, 0 for 12336) only goes to the log. A count
// past the GUIDs the packet holds ends with one round of the null GUID.
void Recv_PT_M_C_NFY_REMOVE_CHARACTER(Kt::Stream& packet, int32_t kind);
void Recv_PT_M_C_ANS_PICKUPGBOX(Kt::Stream& packet);
void Recv_PT_M_C_NFY_SHINESTONE_MSG(Kt::Stream& packet);
