#pragma once
// Script class "BaseItemSet": scripts fill a carousel of the creation stage.
// Values come only from the stage; an empty one changes nothing.
#include <cstdint>

class QdBaseItemSet;
struct lua_State;

class lwBaseItemSet {
 public:
  explicit lwBaseItemSet(QdBaseItemSet* set = nullptr) : set_(set) {}

  static bool RegisterWrapper(lua_State* L);

  bool IsNil() const { return set_ == nullptr; }
  // The new choice's index; -1 without a set.
  int32_t AddItem(int32_t unused, const char* iconPath);
  void AddItemInfo(int32_t index, int32_t item);
  void SetExposedSlot(int32_t count);

  const void* Borrowed() const { return set_; }
  void Forget() { set_ = nullptr; }

 private:
  QdBaseItemSet* set_;
};
