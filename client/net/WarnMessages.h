#pragma once
// Warning notices from the server: a ready text, a text number, a text
// number with a number, or a text number with a parameter block. Each ends
// in a warning line of the level the packet gives (1 when it gives none).
namespace Kt {
class Stream;
}

void Recv_WarnMessageText(Kt::Stream& packet);
void Recv_WarnMessage(Kt::Stream& packet);
void Recv_WarnMessageNum(Kt::Stream& packet);
void Recv_WarnMessageParam(Kt::Stream& packet);
