#pragma once
// The tooltip of one party of the channel's party list: its title, its
// leader, what kind of party it is and its note.
#include "base/util/POINT2.h"

namespace Kt {
class Stream;
}

// The stream holds a 16-bit value and the party's entry; nothing shows
// without a stream or when the entry cannot be read whole.
void CallChannelPartyListToolTip(Kt::Stream* packet, POINT2 point);
