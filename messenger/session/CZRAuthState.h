#pragma once
// Whether the messenger start-up got its locale and region accepted; log-in
// needs it. Set by the start-up thread and read by the main thread.
class CZRAuthState {
 public:
  static bool IsReady();
  static void SetReady(bool ready);
};
