#pragma once
// What the box answers ask of character selection and creation.
#include <cstdint>

#include "base/text/GUID.h"

class IUISelectionPort {
 public:
  virtual ~IUISelectionPort() = default;

  virtual bool IsIntroMovieRegion() = 0;
  virtual void SendSelectCharacter(const Kt::GUID& character, int32_t skipMovie) = 0;
  // The jumping-character list of the pilot registry: its entries (1 to
  // count), the mode and the chosen entry.
  virtual int32_t JumpingClassCount() = 0;
  virtual int32_t JumpingClass(int32_t index) = 0;
  virtual int32_t JumpingLevel(int32_t index) = 0;
  virtual void SetJumpingMode(bool on) = 0;
  virtual void SelectJumpingClass(int32_t index) = 0;
};
