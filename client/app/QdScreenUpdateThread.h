#pragma once
// The loading screen: one call updates and draws the UI once. Despite its
// name it runs on the main thread, called by the start-up wait loop once per
// turn. Ten seconds after it starts it tells the loader that the loading
// screen has been up long enough. Scripts switch it on and off; while it is
// active the render manager's script drawing does nothing.
#include <atomic>
#include <cstdint>
#include <functional>

class QdLoader;

class QdScreenUpdateThread {
 public:
  // One loading-screen update (the application's accumulated time) and one
  // draw; set by the parts that own the UI.
  using Update = std::function<void(float fAccumTime)>;
  using Draw = std::function<void()>;

  static constexpr uint32_t kScreenTimeMs = 10000;
  static constexpr float kFrameTime = 0.06f;

  static QdScreenUpdateThread& Instance();

  // The loader told when the screen time is over; null: the program's.
  bool Start(QdLoader* pkLoader = nullptr);
  void End();
  bool IsActive() const { return !m_bInactive; }
  uint32_t GetStartTime() const { return m_uiStartTime; }
  uint32_t GetElapsed() const;
  // One loading-screen frame; the argument is not used. 0.
  int ThreadProcedure(void* pvArgument);

  void SetUpdate(Update kUpdate) { m_kUpdate = std::move(kUpdate); }
  void SetDraw(Draw kDraw) { m_kDraw = std::move(kDraw); }
  // The millisecond tick it counts by.
  static uint32_t Now();

 private:
  std::atomic<bool> m_bInactive{true};
  std::atomic<uint32_t> m_uiStartTime{0};
  QdLoader* m_pkLoader = nullptr;
  Update m_kUpdate;
  Draw m_kDraw;
};
