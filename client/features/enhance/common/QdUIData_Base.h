#pragma once
// A window's state that must outlive one script call, kept in the window
// data registry under its type number (one holder per number).
#include <cstdint>

class QdUIData_Base {
 public:
  // Type numbers in use; a new holder class takes a number of its own.
  enum EType : int32_t { EMPORIA_ADMIN = 0, EXP_CARD = 1, COSTUME_MIX = 2, USE_UNLOCK_ITEM = 3 };

  virtual ~QdUIData_Base() = default;
  virtual int32_t GetType() const = 0;
};
