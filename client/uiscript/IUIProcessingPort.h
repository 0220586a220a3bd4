#pragma once
// What the box answers ask of the item processing windows.
class IUIProcessingPort {
 public:
  virtual ~IUIProcessingPort() = default;

  // The seal process's request; its window closes before it shows the
  // processing.
  virtual void SendSealRequest() = 0;
  virtual void ShowSealProcessing() = 0;
  virtual void ConfirmPlusUpgrade(bool yes) = 0;
  virtual void ConfirmRarityUpgrade(bool yes) = 0;
};
