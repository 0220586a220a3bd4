#pragma once
// The player's money and point changes as chat lines.
namespace Kt {
class Stream;
}

// Reason u8, difference i64; nothing for a difference of 0.
void Recv_MoneyChange(Kt::Stream& packet);
// Reason u8, difference i32; the points are shown ten times over.
void Recv_PointChange(Kt::Stream& packet);
