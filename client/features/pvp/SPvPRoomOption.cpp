/*
 * Copies, clears and carries a room's options, wiping the old password before it is replaced or
 * dropped.
 */
#include "client/features/pvp/SPvPRoomOption.h"

#include <algorithm>

#include "base/text/InOrderRead.h"
#include "base/text/Stream.h"

namespace {

void WipePassword(std::string& password) {
  // The characters are zeroed first, because clear only sets the length and can leave them in the
  // buffer.
  std::fill(password.begin(), password.end(), '\0');
  password.clear();
}

}  // namespace

SPvPRoomOption& SPvPRoomOption::operator=(const SPvPRoomOption& other) {
  // Without this test a self-assignment would wipe the password before copying it.
  if (this == &other) return *this;
  WipePassword(password);
  password = other.password;
  rounds = other.rounds;
  bits = other.bits;
  return *this;
}

void SPvPRoomOption::Clear() {
  WipePassword(password);
  rounds = 1;
  bits = 0;
}

bool SPvPRoomOption::ReadFromPacket(Kt::Stream& packet) {
  // Replaced; a record cut short keeps the fields read, the rest at their
  // defaults.
  SPvPRoomOption read;
  Kt::InOrderRead fields(packet);
  fields.Then([&read](Kt::Stream& body) { return body.Pop(read.password, kMaxPassword); });
  fields.Pop(read.rounds);
  fields.Pop(read.bits);
  *this = read;
  return fields.Whole();
}

void SPvPRoomOption::WriteToPacket(Kt::Stream& packet) const {
  packet.Push(password);
  packet.Push(rounds);
  packet.Push(bits);
}
