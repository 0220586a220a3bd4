#pragma once
// What the server told about an emporia when its administrator was asked:
// whether the player's guild owns it, whether others may enter and, for the
// owner, the functions built. UI-data type 0.
#include <cstdint>

#include "base/text/GUID.h"
#include "rules/emporia/QdEmporia.h"

namespace Kt {
class Stream;
}

class QdUIData_EmporiaAdmin {
 public:
  static constexpr uint8_t kEntryOpen = 2;

  virtual ~QdUIData_EmporiaAdmin() = default;
  virtual int32_t GetType() const { return 0; }

  // Emporia key (GUID, key byte), entry-open state, owner flag, and the
  // function list for the owner.
  bool ReadFromPacket(Kt::Stream& kPacket);

  uint8_t byOwner = 0;
  Kt::GUID kEmporia;
  uint8_t byKey = 0;
  uint8_t byEntryOpen = 0;
  QdEmporiaFunction kFunctions;
};
