#pragma once
// The cooking window as the icon layer's tests see them: the positions of
// the recipes it was given.
#include <vector>

#include "client/uiscript/IUICookingPort.h"
#include "rules/items/SItemPos.h"

namespace icontest {

class RecordingCookingPort : public IUICookingPort {
 public:
  bool SetSrcItemFromInv(const SItemPos& position) override {
    given.push_back(position);
    return true;
  }
  std::vector<SItemPos> given;
};

}  // namespace icontest
