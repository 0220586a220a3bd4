#pragma once
// The program-wide pool of actor managers by KFM path: per file a template
// manager and a stock of ready clones, filled ahead of use on the client
// worker, trimmed, and emptied a manager at a time so that deleting scene
// graphs never costs a long frame.
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

#include "engine/system/NiPointer.h"

class IAMCloneWorker;
class NiActorManager;

class QdAMPool2 {
 public:
  static constexpr uint32_t STATISTICS_PERIOD_MS = 5000;
  static constexpr uint32_t DELETION_PERIOD_MS = 300;
  static constexpr float TRIM_RETURN_WINDOW = 180.0f;
  static constexpr float TRIM_SERVED_WINDOW = 300.0f;

  // One KFM file: the template (first) and its ready clones.
  struct AMInfo {
    int32_t iObjectID = 0;
    int32_t iPooled = 0;
    uint32_t uiTargetSize = 0;
    std::vector<NiPointer<NiActorManager>> kManagers;
    std::string kKFMPath;
    std::mutex kLock;
    uint32_t uiCreatedTick = 0;
    bool bServed = false;
    float fLastCloneTime = 0.0f;
    float fLastServed = 0.0f;
    float fLastReturn = 0.0f;
  };

  QdAMPool2();
  ~QdAMPool2();
  QdAMPool2(const QdAMPool2&) = delete;
  QdAMPool2& operator=(const QdAMPool2&) = delete;

  static QdAMPool2& Instance();

  // A manager of the file: a clone from its entry, or for an object id that
  // is not pooled the loaded manager itself. Null with preloadOnly, after
  // Destroy or when the file cannot be loaded.
  NiPointer<NiActorManager> LoadActorManager(const std::string& kfmPath, int32_t objectID, bool preloadOnly);
  NiPointer<NiActorManager> GetClonnedActorManager(AMInfo& entry);
  // Takes a manager back for reuse; false when it cannot be pooled or was
  // already given back.
  bool ReturnActorManager(NiPointer<NiActorManager> manager);
  // Once per frame: statistics and trimming every 5 s, and one waiting
  // manager released every 300 ms. A call while another runs returns.
  void Update();
  // Drains the clone jobs first, then releases every manager.
  void Destroy();

  // The body of a clone job on the worker: one clone of the template when
  // the stock is short.
  void RunCloneJob(AMInfo* entry);

  void SetCloneWorker(IAMCloneWorker* worker);
  // The client configuration file that holds "UseAMReuse" of "Debug".
  void SetConfigPath(const std::wstring& path);
  // Raises (true) or lowers the file layer's priority-load counter.
  void SetFileLoadPriority(std::function<void(bool raise)> priority);
  // The hooks nobody set, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;

  AMInfo* FindEntry(const std::string& kfmPath);
  size_t GetStockSize(const std::string& kfmPath);
  size_t GetDeletionQueueSize();
  bool IsAlive() const { return m_bAlive.load(); }

 private:
  static void TableOfObjectID(int32_t objectID, const std::string& kfmPath, int32_t& pooled, uint32_t& targetSize);
  bool IsReuseOn() const;
  // Resets, clears the callbacks of and hides a manager given back.
  static void MakeReadyForReuse(NiActorManager& manager);
  void TrimStocks();

  std::map<std::string, std::unique_ptr<AMInfo>> m_kPools;
  std::shared_mutex m_kPoolsLock;
  uint32_t m_uiStatisticsTick = 0;
  bool m_bStatisticsStarted = false;
  uint32_t m_uiDeletionTick = 0;
  bool m_bDeletionStarted = false;
  std::deque<NiPointer<NiActorManager>> m_kDeletionQueue;
  std::mutex m_kDeletionLock;
  std::mutex m_kUpdateLock;
  std::atomic<bool> m_bAlive{true};
  IAMCloneWorker* m_pkCloneWorker = nullptr;
  std::wstring m_kConfigPath;
  std::function<void(bool)> m_kFileLoadPriority;
  mutable std::mutex m_kSettingsLock;
};
