#pragma once
// An allocator in front of another that records every live engine
// allocation, keeps running statistics, fills fresh memory with a pad byte
// to measure memory never written, guards each block with pad bytes to catch
// overruns, and reports leaks at shut-down as debug text and as an XML log.
// All operations take one re-entrant lock.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/system/NiAllocUnit.h"
#include "engine/system/NiAllocator.h"
#include "platform/win32/CriticalSection.h"

class NiMemTracker : public NiAllocator {
 public:
  struct Statistics {
    int64_t TotalActiveSize = 0;
    int64_t PeakActiveSize = 0;
    int64_t AccumulatedSize = 0;
    // Bytes of released blocks that still held the pad byte.
    int64_t AllocatedButUnusedSize = 0;
    int64_t ActiveAllocCount = 0;
    int64_t PeakActiveAllocCount = 0;
    int64_t TotalAllocCount = 0;
    int64_t TotalTrackerOverhead = 0;
    int64_t PeakTrackerOverhead = 0;
    int64_t AccumulatedTrackerOverhead = 0;
  };

  static constexpr uint8_t PAD_BYTE = 0xBD;
  static constexpr int BUCKET_COUNT = 4096;
  static constexpr int LOG_CHANNEL = 4;

  // Owns the wrapped allocator. Throws the text "Unable to allocate RAM for
  // internal memory tracking data" when its records cannot be had.
  NiMemTracker(NiAllocator* actual, bool writeToLog, unsigned int initialRecords, unsigned int recordsPerGrowth,
               bool validateAll, bool checkArrayOverruns);
  ~NiMemTracker() override;
  NiMemTracker(const NiMemTracker&) = delete;
  NiMemTracker& operator=(const NiMemTracker&) = delete;

  void* Allocate(size_t& size, size_t& alignment, NiMemEventType kind, bool sizeKnownAtRelease, const char* file,
                 int line, const char* function) override;
  void Deallocate(void* block, NiMemEventType kind, size_t size) override;
  void* Reallocate(void* block, size_t& size, size_t& alignment, NiMemEventType kind, bool sizeKnownAtRelease,
                   size_t currentSize, const char* file, int line, const char* function) override;
  void Initialize() override;
  void Shutdown() override;
  bool IsValidAddress(const void* block) override;

  // Zeroes the counts and sizes and both peak times; the overhead stays.
  virtual void ResetSummaryStats();
  virtual void WriteActiveMemoryDump();

  // True when every record is sound and their number is the active count.
  bool ValidateAllAllocUnits();
  Statistics GetStatistics();
  float GetPeakActiveSizeTime() const { return m_fPeakActiveSizeTime; }
  float GetPeakActiveCountTime() const { return m_fPeakActiveCountTime; }

  // The live tracker, or null.
  static NiMemTracker* Get();
  // Text safe inside an XML attribute.
  static std::string FormatForXML(const char* text);
  // The folder of the XML log and its stylesheet; null means the program's
  // folder.
  static void SetLogDirectory(const char* folder);
  // Whether the shut-down report lists each leaked allocation.
  static bool ms_bOutputLeaksToDebugStream;

 protected:
  // The tracker's bookkeeping, shared with derived trackers; call them under
  // the lock.
  bool PadForArrayOverrun(size_t alignment, size_t& size) const;
  void* LayGuards(void* block, size_t alignment, size_t requestedSize) const;
  bool CheckGuards(const NiAllocUnit& unit) const;
  static size_t CountPadBytes(const void* address, size_t size);
  NiAllocUnit* TakeAllocUnit();
  void InsertAllocUnit(NiAllocUnit* unit);
  NiAllocUnit* FindAllocUnit(const void* address) const;
  void RemoveAllocUnit(NiAllocUnit* unit);
  void ReleaseAllocUnit(NiAllocUnit* unit);
  bool ValidateAllocUnit(const NiAllocUnit* unit) const;
  void ReportOverrun(const NiAllocUnit& unit) const;
  void CountAllocation(size_t actualSize, float time);

  win32::CriticalSection m_kLock;
  NiAllocator* m_pkActualAllocator;
  Statistics m_kStats;
  uint32_t m_uiNextId = 0;
  bool m_bCheckArrayOverruns;
  bool m_bValidateAll;

 private:
  void GrowReservoir(unsigned int count);
  void AddOverhead(int64_t bytes);
  void OpenLog();
  void WriteStylesheet() const;
  void WriteSummary();
  void ReportLeaks();
  static size_t BucketOf(const void* address);
  static void LogUnit(const NiAllocUnit& unit);

  bool m_bWriteToLog;
  unsigned int m_uiRecordsPerGrowth;
  float m_fPeakActiveSizeTime = 0.0f;
  float m_fPeakActiveCountTime = 0.0f;
  NiAllocUnit* m_apkBuckets[BUCKET_COUNT] = {};
  NiAllocUnit* m_pkFreeUnits = nullptr;
  std::vector<NiAllocUnit*> m_kReservoirs;
  int m_iLogFile = -1;
};
