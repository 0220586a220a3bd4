#include "client/features/pvp/SPvPRoomOption.h"

#include <algorithm>

#include "base/text/Stream.h"

namespace {

void WipePassword(std::string& password) {
  std::fill(password.begin(), password.end(), '\0');
  password.clear();
}

}  // namespace

SPvPRoomOption& SPvPRoomOption::operator=(const SPvPRoomOption& other) {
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
  SPvPRoomOption read;
  if (!packet.Pop(read.password, kMaxPassword) || !packet.Pop(read.rounds) || !packet.Pop(read.bits)) return false;
  *this = read;
  return true;
}

void SPvPRoomOption::WriteToPacket(Kt::Stream& packet) const {
  packet.Push(password);
  packet.Push(rounds);
  packet.Push(bits);
}
