#include "tools/testserver/RoadReader.h"

#include <cstdio>

#include "rules/realm/SClientTryLogin.h"

namespace testserver {

namespace {

// Area, two versions, realm, channel and patch behind the two texts.
constexpr uint32_t kTryLoginFixedBytes = 4 + 2 * 30 + 2 + 2 + 8;

// The count of a text whose units all fit in what is left.
bool ClientTextCount(Kt::Stream& stream, uint32_t& units) {
  return stream.RemainSize() >= sizeof(uint32_t) && stream.Pop(units) && units <= kMaxClientTextUnits &&
         uint64_t{units} * 2 <= stream.RemainSize();
}

}  // namespace

bool SkipClientText(Kt::Stream& stream) {
  uint32_t units = 0;
  if (!ClientTextCount(stream, units)) return false;
  stream.RdPos(stream.RdPos() + units * 2);
  return true;
}

bool ReadClientText(Kt::Stream& stream, std::wstring& out) {
  const uint32_t start = stream.RdPos();
  uint32_t units = 0;
  if (!ClientTextCount(stream, units)) return false;
  stream.RdPos(start);
  return stream.Pop(out);
}

bool ReadTryLogin(Kt::Stream& stream, SClientTryLogin& record) {
  const uint32_t start = stream.RdPos();
  // The texts are walked, not copied, so no extra copy of the password is made.
  if (!SkipClientText(stream) || !SkipClientText(stream) || stream.RemainSize() < kTryLoginFixedBytes) return false;
  stream.RdPos(start);
  record.ReadFromPacket(stream);
  return true;
}

bool ReadClientPoint(Kt::Stream& stream, float (&point)[3]) {
  return ReadClientValue(stream, point[0]) && ReadClientValue(stream, point[1]) && ReadClientValue(stream, point[2]);
}

std::string PointText(const float (&point)[3]) {
  char text[96];
  std::snprintf(text, sizeof(text), "(%.1f, %.1f, %.1f)", point[0], point[1], point[2]);
  return text;
}

}  // namespace testserver
