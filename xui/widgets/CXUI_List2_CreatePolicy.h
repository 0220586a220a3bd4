#pragma once
// Carries the data of one row of a List2 into a new or existing row object
// of the game's row class T.

namespace XUI {

template <class T>
class CXUI_List2_CreatePolicy {
 public:
  virtual ~CXUI_List2_CreatePolicy() = default;
  virtual void Apply(T*) const {}
};

}  // namespace XUI
