#pragma once
// The server asks the client to use an item by its number (type 150): the
// first such item of the player's bags is requested with type 151.
namespace Kt {
class Stream;
}

void Recv_UseItemByNo(Kt::Stream& packet);
