#pragma once
// The item processing windows as the message boxes' answers reach them.
#include "client/uiscript/IUIProcessingPort.h"

class ItemBoxAnswers : public IUIProcessingPort {
 public:
  void SendSealRequest() override;
  void ShowSealProcessing() override;
  void ConfirmPlusUpgrade(bool yes) override;
  void ConfirmRarityUpgrade(bool yes) override;
};
