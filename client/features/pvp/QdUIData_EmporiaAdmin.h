#pragma once
// What the server told about an emporia when its administrator was asked:
// whether the player's guild owns it, whether others may enter and, for the
// owner, the functions built. Kept in the window data registry as type 0.
#include <cstdint>

#include "base/text/GUID.h"
#include "client/features/enhance/common/QdUIData_Base.h"
#include "rules/emporia/QdEmporia.h"

namespace Kt {
class Stream;
}

class QdUIData_EmporiaAdmin : public QdUIData_Base {
 public:
  static constexpr uint8_t kEntryOpen = 2;

  int32_t GetType() const override { return EMPORIA_ADMIN; }

  // Emporia key (GUID, key byte), entry-open state, owner flag, and the
  // function list for the owner.
  bool ReadFromPacket(Kt::Stream& kPacket);

  uint8_t byOwner = 0;
  Kt::GUID kEmporia;
  uint8_t byKey = 0;
  uint8_t byEntryOpen = 0;
  QdEmporiaFunction kFunctions;
};
