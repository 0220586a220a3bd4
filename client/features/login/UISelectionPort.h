#pragma once
// The window layer's box answers onto the login road and the pilot
// registry: the character chosen (with or without the intro movie) and the
// classes of the jumping-character event for the character being created.
#include "client/uiscript/IUISelectionPort.h"

class UISelectionPort : public IUISelectionPort {
 public:
  bool IsIntroMovieRegion() override;
  void SendSelectCharacter(const Kt::GUID& kCharacter, int32_t iSkipMovie) override;
  int32_t JumpingClassCount() override;
  int32_t JumpingClass(int32_t iIndex) override;
  int32_t JumpingLevel(int32_t iIndex) override;
  void SetJumpingMode(bool bOn) override;
  void SelectJumpingClass(int32_t iIndex) override;
};
