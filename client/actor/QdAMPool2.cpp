/*
 * Serves actor managers by KFM path from stocks whose front element is the template that further
 * clones are made from. A first request loads the file and creates the entry; later ones take a
 * ready clone or clone the template on the spot, then ask the clone worker to refill. Managers
 * given back are reset, hidden and stocked again while there is room. Surplus ones pass through a
 * deletion queue that the frame update empties slowly. The map, each entry, the queue and the
 * settings have separate locks, and where locks nest the order is map, entry, queue.
 */
#include "client/actor/QdAMPool2.h"

#include <algorithm>

#include "base/files/ProfileString.h"
#include "base/memory/TSingleton.h"
#include "base/util/Clock.h"
#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"
#include "client/actor/IAMCloneWorker.h"
#include "client/actor/QdActorManager.h"
#include "client/world/objects/ClientServices.h"
#include "engine/animation/NiActorManager.h"
#include "engine/animation/NiBoneLODController.h"
#include "engine/scene/NiAVObject.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiSystemClock.h"

namespace {

// Turns a null file name into an empty text, so that callers can test the first character and log
// the path without a null check.
const char* PathText(const NiActorManager& manager) {
  const char* path = static_cast<const char*>(manager.GetKFMFilename());
  return path != nullptr ? path : "";
}

// Stocked managers stay culled and are shown again when served; a manager without a scene root is
// left as it is.
void HideManagerRoot(NiActorManager& manager, bool hide) {
  if (NiAVObject* root = manager.GetNIFRoot()) root->SetAppCulled(hide);
}

// True at most once per period (differences of the wrapping tick), at once
// the first time.
bool PoolTimerFires(uint32_t& last, bool& started, uint32_t period) {
  const uint32_t now = Kt::TimeGetTime();
  // A separate flag marks the first call because 0 is a valid tick value and could not stand for
  // "not started".
  if (started && !Kt::TimeCheck(last, period, now)) return false;
  started = true;
  last = now;
  return true;
}

}  // namespace

QdAMPool2::QdAMPool2() = default;

QdAMPool2::~QdAMPool2() { Destroy(); }

QdAMPool2& QdAMPool2::Instance() { return Kt::TSingleton<QdAMPool2>::Instance(); }

// A pooled count of 0 tells the loader to hand out the loaded manager itself and to make no entry.
// Ids 5 and 7 get the same result as an unknown id, but without the log line.
void QdAMPool2::TableOfObjectID(int32_t objectID, const std::string& kfmPath, int32_t& pooled, uint32_t& targetSize) {
  switch (objectID) {
    case 1:
    case 10:
      pooled = 2;
      targetSize = 5;
      return;
    case 2:
      pooled = 1;
      targetSize = 1;
      return;
    case 3:
      pooled = 1;
      targetSize = 3;
      return;
    case 4:
      pooled = 1;
      targetSize = 5;
      return;
    case 8:
      pooled = 2;
      targetSize = 10;
      return;
    case 5:
    case 7:
      break;
    default:
      NiLogger(9, "[QdAMPool2] Unknown ObjectID(%d, %s)\n", objectID, kfmPath.c_str());
      break;
  }
  pooled = 0;
  targetSize = 0;
}

NiPointer<NiActorManager> QdAMPool2::LoadActorManager(const std::string& kfmPath, int32_t objectID,
                                                      bool preloadOnly) {
  NiLogger(13, "[QdAMPool2]\tLoadActorManager %s,%d\n", kfmPath.c_str(), objectID);
  if (!IsAlive()) {
    NiLogger(9, "[QdAMPool2]\tLoadActorManager %s,%d after destroy\n", kfmPath.c_str(), objectID);
    return nullptr;
  }
  AMInfo* entry = FindEntry(kfmPath);
  if (entry == nullptr) {
    NiLogger(13, "[QdAMPool2]\tFirst Loading AM of %s\n", kfmPath.c_str());
    int32_t pooled = 0;
    uint32_t targetSize = 0;
    TableOfObjectID(objectID, kfmPath, pooled, targetSize);
    std::function<void(bool)> priority;
    {
      // The hook is copied under the settings lock and called after it is released, so a hook that
      // calls a setter of this pool does not deadlock.
      std::lock_guard<std::mutex> settings(m_kSettingsLock);
      priority = m_kFileLoadPriority;
    }
    if (priority) priority(true);
    // The file is loaded with no pool lock held, so a slow load does not block requests for other
    // files. The price is that two threads may load the same file at once, which the insertion
    // below settles.
    NiPointer<NiActorManager> loaded(QdActorManager::Create(kfmPath.c_str(), false, true, nullptr));
    if (priority) priority(false);
    // A failed load leaves no entry behind, so the next request tries the file again.
    if (pooled == 0 || !loaded) return loaded;
    auto made = std::make_unique<AMInfo>();
    made->iObjectID = objectID;
    made->iPooled = pooled;
    made->uiTargetSize = targetSize;
    made->kKFMPath = kfmPath;
    made->uiCreatedTick = Kt::TimeGetTime();
    HideManagerRoot(*loaded, true);
    made->kManagers.push_back(loaded);
    std::unique_lock<std::shared_mutex> write(m_kPoolsLock);
    // Another thread may have loaded the file meanwhile; its entry serves.
    entry = m_kPools.emplace(kfmPath, std::move(made)).first->second.get();
  }
  if (preloadOnly) return nullptr;
  size_t stock = 0;
  {
    std::lock_guard<std::mutex> lock(entry->kLock);
    stock = entry->kManagers.size();
  }
  NiLogger(13, "[QdAMPool2]\t Before GetClonnedActorManager(%d)\n", static_cast<int>(stock));
  return GetClonnedActorManager(*entry);
}

// Three or more managers in stock let one be taken from the back; with one or two the template is
// cloned on the calling thread and the stock stays as it is; an empty stock gives null. With a
// target of 5 and 3 in stock, one is taken, 2 remain and 3 clones are ordered. With a target of 1
// the lone template already meets it, so requests are met by cloning and no job is queued.
NiPointer<NiActorManager> QdAMPool2::GetClonnedActorManager(AMInfo& entry) {
  NiPointer<NiActorManager> manager;
  NiPointer<NiActorManager> templateManager;
  size_t before = 0;
  size_t after = 0;
  {
    std::lock_guard<std::mutex> lock(entry.kLock);
    before = after = entry.kManagers.size();
    if (after >= 3) {
      manager = entry.kManagers.back();
      entry.kManagers.pop_back();
      if (!manager) client::AssertLine("QdAMPool2::GetClonnedActorManager", __LINE__, "pClonned");
      --after;
    } else if (after != 0) {
      // The smart pointer keeps the template alive while it is cloned after the lock is released.
      templateManager = entry.kManagers.front();
    }
    entry.uiCreatedTick = 0;
    // Trimming passes over an entry until this is set, so a stock that was merely preloaded is
    // left alone.
    entry.bServed = true;
  }
  if (!manager && templateManager) manager = templateManager->Clone(nullptr);
  if (manager) HideManagerRoot(*manager, false);
  // Without a worker nothing is cloned ahead, and the stock grows through returned managers alone.
  if (after < entry.uiTargetSize && m_pkCloneWorker != nullptr) {
    m_pkCloneWorker->DoCloneActor(&entry, static_cast<int32_t>(entry.uiTargetSize - after), 0);
  }
  {
    std::lock_guard<std::mutex> lock(entry.kLock);
    entry.fLastServed = NiSystemSeconds();
  }
  NiLogger(13, "[QdAMPool2]\t GetClonnedActorManager returned(%d, %d)\n", static_cast<int>(before),
           static_cast<int>(after));
  return manager;
}

void QdAMPool2::RunCloneJob(AMInfo* entry) {
  if (entry == nullptr || !IsAlive()) return;
  size_t stock = 0;
  {
    std::lock_guard<std::mutex> lock(entry->kLock);
    stock = entry->kManagers.size();
  }
  // The template counts as part of the stock: a target of 5 means the template and four clones. A
  // job that comes when returns have already filled the stock ends here.
  if (stock >= entry->uiTargetSize) return;
  std::lock_guard<std::mutex> lock(entry->kLock);
  if (entry->kManagers.empty()) {
    client::AssertLine("QdAMPool2::RunCloneJob", __LINE__, "0");
    return;
  }
  // The clone is made under the entry's lock, so a request for the same file waits until it is
  // finished.
  NiPointer<NiActorManager> clone = entry->kManagers.front()->Clone(nullptr);
  if (!clone) return;
  HideManagerRoot(*clone, true);
  entry->kManagers.push_back(clone);
  entry->fLastCloneTime = NiSystemSeconds();
}

// The setting is asked for on each return and counts as on when the key is absent; any value but 1
// turns reuse off. The path is copied first so that the settings lock is not held during the read.
bool QdAMPool2::IsReuseOn() const {
  std::wstring path;
  {
    std::lock_guard<std::mutex> settings(m_kSettingsLock);
    path = m_kConfigPath;
  }
  return Kt::ReadProfileInt(path, L"Debug", L"UseAMReuse", 1) == 1;
}

// The zero-time updates carry the reset state into the manager and its scene graph. The callbacks
// refer to the previous user and must go, or the next user's animations would still report to it.
void QdAMPool2::MakeReadyForReuse(NiActorManager& manager) {
  manager.Reset();
  manager.Update(0.0f);
  manager.SetCallbackObject(nullptr);
  manager.SetCallbackAVObject(nullptr);
  manager.ClearCallbacks();
  if (NiAVObject* root = manager.GetNIFRoot()) {
    root->Update(0.0f, true);
    root->SetAppCulled(true);
  }
}

// True does not mean that the manager was stocked: it is also the answer when reuse is off, the
// pool is destroyed or the stock is full. In those cases this function's reference simply ends
// with the call.
bool QdAMPool2::ReturnActorManager(NiPointer<NiActorManager> manager) {
  if (!manager) return false;
  if (!IsReuseOn()) return true;
  const char* path = PathText(*manager);
  if (!manager->GetKFMTool() || path[0] == '\0') return false;
  MakeReadyForReuse(*manager);
  NiLogger(13, "[QdAMPool2]\tReturnActorManager %p, %s\n", static_cast<const void*>(static_cast<NiActorManager*>(manager)), path);
  if (!IsAlive()) {
    NiLogger(9, "[QdAMPool2]\tReturnActorManager %p, %s after destroy\n", static_cast<const void*>(static_cast<NiActorManager*>(manager)),
             path);
    return true;
  }
  AMInfo* entry = FindEntry(path);
  if (entry == nullptr) {
    NiLogger(13, "[QdAMPool2]\tReturnActorManager(%s) failed\n", path);
    return false;
  }
  std::lock_guard<std::mutex> lock(entry->kLock);
  // A manager stocked twice would later be served to two actors, which would then drive the same
  // scene graph.
  if (std::find(entry->kManagers.begin(), entry->kManagers.end(), manager) != entry->kManagers.end()) {
    NiLogger(8, "[QdAMPool2]\tReturnActorManager(%s) try to insert duplicate am pointer\n", path);
    return false;
  }
  const size_t before = entry->kManagers.size();
  if (before < entry->uiTargetSize) {
    entry->kManagers.push_back(manager);
    entry->fLastReturn = NiSystemSeconds();
    NiLogger(13, "[QdAMPool2]\tReturnActorManager(%s) succeeded(%d, %d)\n", path, static_cast<int>(before),
             static_cast<int>(before + 1));
  }
  return true;
}

void QdAMPool2::TrimStocks() {
  const float now = NiSystemSeconds();
  std::unique_lock<std::shared_mutex> write(m_kPoolsLock);
  for (auto& [path, entry] : m_kPools) {
    std::lock_guard<std::mutex> lock(entry->kLock);
    if (!entry->bServed) continue;
    if (entry->fLastReturn != 0.0f && entry->fLastReturn <= now - TRIM_RETURN_WINDOW) continue;
    if (entry->fLastServed != 0.0f && entry->fLastServed <= now - TRIM_SERVED_WINDOW) continue;
    NiLogger(17, "[QdAMPool] %s pool(%d) info last return:%f, last served:%f, pool size: %d\n", path.c_str(),
             entry->iObjectID, static_cast<double>(entry->fLastReturn), static_cast<double>(entry->fLastServed),
             static_cast<int>(entry->kManagers.size()));
    std::lock_guard<std::mutex> deletion(m_kDeletionLock);
    // The surplus leaves from the back, so the template at the front stays; entries are made with
    // a target of at least 1. The managers are moved to the queue, not destroyed, while these
    // locks are held.
    while (entry->kManagers.size() > entry->uiTargetSize) {
      m_kDeletionQueue.push_back(entry->kManagers.back());
      entry->kManagers.pop_back();
    }
  }
}

void QdAMPool2::Update() {
  // The main loop and the loading screen both call this; one runs it.
  std::unique_lock<std::mutex> only(m_kUpdateLock, std::try_to_lock);
  if (!only.owns_lock() || !IsAlive()) return;
  if (PoolTimerFires(m_uiStatisticsTick, m_bStatisticsStarted, STATISTICS_PERIOD_MS)) TrimStocks();
  NiPointer<NiActorManager> released;
  size_t waiting = 0;
  {
    std::lock_guard<std::mutex> deletion(m_kDeletionLock);
    // The timer is asked only when something waits, so an idle queue does not use up a period and
    // the first manager after a long pause goes at once.
    if (m_kDeletionQueue.empty() || !PoolTimerFires(m_uiDeletionTick, m_bDeletionStarted, DELETION_PERIOD_MS)) {
      return;
    }
    released = m_kDeletionQueue.back();
    m_kDeletionQueue.pop_back();
    waiting = m_kDeletionQueue.size();
  }
  const float start = NiSystemSeconds();
  // The reference is dropped here, outside the queue's lock, so that tearing down a scene graph
  // does not hold up others; the log line measures this step.
  released = nullptr;
  NiLogger(13, "[QdAMPool] %d AM waiting for delete, one am deleted (%f time elapsed)\n", static_cast<int>(waiting),
           static_cast<double>(NiSystemSeconds() - start));
}

void QdAMPool2::Destroy() {
  if (!IsAlive()) return;
  // Queued clone jobs point at the entries: they finish or go first.
  IAMCloneWorker* worker = m_pkCloneWorker;
  if (worker != nullptr) worker->DrainCloneJobs();
  // The flag falls before the map is emptied, so that later requests are turned away instead of
  // filling it again. A second call, such as the destructor's, returns at the top.
  m_bAlive.store(false);
  {
    std::unique_lock<std::shared_mutex> write(m_kPoolsLock);
    m_kPools.clear();
  }
  std::lock_guard<std::mutex> deletion(m_kDeletionLock);
  m_kDeletionQueue.clear();
}

// The worker is not owned and must stay valid until Destroy, which drains its jobs through this
// pointer.
void QdAMPool2::SetCloneWorker(IAMCloneWorker* worker) { m_pkCloneWorker = worker; }

void QdAMPool2::SetConfigPath(const std::wstring& path) {
  std::lock_guard<std::mutex> settings(m_kSettingsLock);
  m_kConfigPath = path;
}

void QdAMPool2::SetFileLoadPriority(std::function<void(bool raise)> priority) {
  std::lock_guard<std::mutex> settings(m_kSettingsLock);
  m_kFileLoadPriority = std::move(priority);
}

// The entry is used after the shared lock is gone. That works because entries live behind
// unique_ptr, so insertions do not move them, and none is removed before Destroy.
QdAMPool2::AMInfo* QdAMPool2::FindEntry(const std::string& kfmPath) {
  std::shared_lock<std::shared_mutex> read(m_kPoolsLock);
  const auto found = m_kPools.find(kfmPath);
  return found != m_kPools.end() ? found->second.get() : nullptr;
}

size_t QdAMPool2::GetStockSize(const std::string& kfmPath) {
  AMInfo* entry = FindEntry(kfmPath);
  if (entry == nullptr) return 0;
  std::lock_guard<std::mutex> lock(entry->kLock);
  return entry->kManagers.size();
}

size_t QdAMPool2::GetDeletionQueueSize() {
  std::lock_guard<std::mutex> deletion(m_kDeletionLock);
  return m_kDeletionQueue.size();
}

std::vector<std::string> QdAMPool2::NeutralEntries() const {
  return neutral::Defaulted({{"SetFileLoadPriority", !m_kFileLoadPriority}});
}

NEUTRAL_TABLE(QdAMPool2, "QdAMPool2", [] { return QdAMPool2::Instance().NeutralEntries(); });
