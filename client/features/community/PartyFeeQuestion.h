#pragma once
// The party window's recovery question: its fee in money, asked in a
// yes/no box whose yes the window layer answers.
#include "base/text/GUID.h"

class PartyFeeQuestion {
 public:
  static constexpr int32_t kBoxType = 22;

  static void FranYesNoMsgBox(const Kt::GUID& kOwner);
};
