#pragma once
// One screen-weather event of a world: its kind, start and length in
// seconds.
#include <cstdint>

class TiXmlElement;
namespace Kt {
class Stream;
}

#pragma pack(push, 1)
struct SWorldEnvStatus {
  // 1 "SNOW", 2 "SAKURA", 3 "SUNFLOWER", 4 "ICECREAM", 5 "ETC3", 6 "ETC4".
  int32_t iType = 0;
  int64_t i64Start = 0;
  int64_t i64Duration = 0;

  void Set(int32_t type, int64_t start, int64_t duration);
  // A WORLD_ENV_STATUS element: its text names the kind, DURATION_SEC the
  // length. True only for a known kind with a length above 0.
  bool ParseXml(const TiXmlElement* element);
  // Until its end (start + duration), that end included; an event not yet
  // started counts as active too.
  bool IsActive(int64_t time) const;
  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);
};
#pragma pack(pop)
static_assert(sizeof(SWorldEnvStatus) == 20);
