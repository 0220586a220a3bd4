#include "rules/realm/SWorldEnvStatus.h"

#include <tinyxml.h>

#include <cstdlib>
#include <cstring>

#include "base/text/Stream.h"

namespace {

const char* const kTypeNames[] = {"SNOW", "SAKURA", "SUNFLOWER", "ICECREAM", "ETC3", "ETC4"};

}  // namespace

void SWorldEnvStatus::Set(int32_t type, int64_t start, int64_t duration) {
  iType = type;
  i64Start = start;
  i64Duration = duration;
}

bool SWorldEnvStatus::ParseXml(const TiXmlElement* element) {
  if (element == nullptr || std::strcmp(element->Value(), "WORLD_ENV_STATUS") != 0) return false;
  const char* duration = element->Attribute("DURATION_SEC");
  const char* text = element->GetText();
  if (duration == nullptr || text == nullptr) return false;
  int32_t type = 0;
  for (int32_t i = 0; i < 6; ++i) {
    if (std::strcmp(text, kTypeNames[i]) == 0) type = i + 1;
  }
  if (type == 0) return false;
  iType = type;
  i64Duration = std::strtoll(duration, nullptr, 10);
  return i64Duration > 0;
}

bool SWorldEnvStatus::IsActive(int64_t time) const {
  // Start and duration come from the wire: their sum is taken exactly.
  return static_cast<__int128>(i64Start) + i64Duration >= time;
}

// The fields lie unaligned: they travel as one block in their own order.
void SWorldEnvStatus::WriteToPacket(Kt::Stream& stream) const { stream.Push(this, sizeof(*this)); }

bool SWorldEnvStatus::ReadFromPacket(Kt::Stream& stream) { return stream.Pop(this, sizeof(*this)); }
