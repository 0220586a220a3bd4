#pragma once
// What the engine does with its logs when it starts; the application may
// install its own behaviour. The default does nothing.
class NiLogBehavior {
 public:
  virtual ~NiLogBehavior() = default;
  virtual void Initialize() {}

  // Not owned; null puts the default back.
  static void Set(NiLogBehavior* behavior);
  static NiLogBehavior* Get();
};
