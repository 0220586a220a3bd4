#pragma once
// What the icon logic asks of the pet care window: a care item used from
// the bags opens it, a pet item placed while it is open fills its entry.
#include <cstdint>

struct SItemPos;

namespace XUI {
class CXUI_Wnd;
}

class IUIPetCarePort {
 public:
  virtual ~IUIPetCarePort() = default;

  // The care item for the care kind's entry; false when it is refused.
  virtual bool UseCareItem(const SItemPos& position, int32_t slot) = 0;
  // The pet item for the entry the open window holds.
  virtual bool DropPetItem(const SItemPos& position, XUI::CXUI_Wnd* window) = 0;
};
