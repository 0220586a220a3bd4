#pragma once
// The binding windows as the icon layer's tests see them: each call written
// as a line "use 2/6", "unbind 2/6 3", "target 2/5" or "unbind target 2/5".
#include <cstdint>
#include <string>
#include <vector>

#include "client/uiscript/IUIItemBindPort.h"
#include "rules/items/SItemPos.h"

namespace icontest {

class RecordingBindPort : public IUIItemBindPort {
 public:
  void UseBindItem(const SItemPos& position) override { calls.push_back("use " + Text(position)); }
  void UseUnbindItem(const SItemPos& position, int32_t count) override {
    calls.push_back("unbind " + Text(position) + " " + std::to_string(count));
  }
  void SetTargetItem(bool unbind, const SItemPos& position) override {
    calls.push_back((unbind ? "unbind target " : "target ") + Text(position));
  }

  SItemPos TargetPos(bool unbind) const override { return unbind ? unbindTarget : target; }

  std::vector<std::string> calls;
  SItemPos target;
  SItemPos unbindTarget;

 private:
  static std::string Text(const SItemPos& position) { return std::to_string(position.x) + "/" + std::to_string(position.y); }
};

}  // namespace icontest
