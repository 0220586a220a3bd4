#pragma once
// Creation policy of the list item pool: one record at a time with new and
// delete, as the default policy. Room, when set (not negative), is the number
// of records the pool still gives; past it the pool refuses (null), so the
// callers' handling of a refused add can be exercised.
#include <cstdint>

namespace XUI {

struct ListItemCreation {
  static inline int32_t room = -1;

  template <class T>
  static T* Create() {
    if (room == 0) return nullptr;
    if (room > 0) --room;
    return new T();
  }

  template <class T>
  static void Destroy(T* object) {
    delete object;
  }
};

}  // namespace XUI
