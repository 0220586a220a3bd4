/*
 * Wraps another allocator and keeps a record of each live block, to find leaks, overruns and
 * memory that was never written. A request is padded with guard bytes, passed to the wrapped
 * allocator, filled with a pattern and entered into a hash table keyed by the address the caller
 * sees; a release looks that address up and undoes these steps. Records come from the tracker's
 * own reservoirs and return to a free list. Initialize opens the log and its root element, and
 * Shutdown reports what is still live and closes both. One lock guards table, records and
 * statistics, and it is taken again by nested calls, so it has to be recursive.
 */
#include "engine/system/NiMemTracker.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiFile.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiPath.h"
#include "engine/system/NiSystemClock.h"
#include "platform/win32/CriticalSectionLock.h"

namespace {

// The tracker constructed last; a destructor clears it only if it still points to that tracker.
NiMemTracker* g_tracker = nullptr;
// File names are appended to this directly, so a folder given here needs its trailing separator.
std::string g_logDirectory;

const char* const RULE = "//---------------------------------------------------------------------------\n";

// Reads the elements and attributes that WriteActiveMemoryDump writes, so names must change in
// both places. Its total is the sum of the requested sizes, without guards.
const char* const STYLESHEET =
    "<?xml version=\"1.0\"?>\n"
    "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">\n"
    "<xsl:template match=\"/\">\n"
    "<html>\n"
    "<head><title>Memory Leak Report</title></head>\n"
    "<body>\n"
    "<h1>Memory Leak Report</h1>\n"
    "<table border=\"1\">\n"
    "<tr><th>Total Active Size</th>"
    "<td><xsl:value-of select=\"sum(memory_log/active_memory_dump/alloc_unit/@size)\"/></td></tr>\n"
    "<tr><th>Active Allocation Count</th>"
    "<td><xsl:value-of select=\"count(memory_log/active_memory_dump/alloc_unit)\"/></td></tr>\n"
    "</table>\n"
    "<h2>Leaked Allocations</h2>\n"
    "<table border=\"1\">\n"
    "<tr><th>Id</th><th>Size</th><th>Birth Time</th><th>File</th><th>Line</th><th>Function</th>"
    "<th>Long File Name</th></tr>\n"
    "<xsl:for-each select=\"memory_log/active_memory_dump/alloc_unit\">\n"
    "<xsl:sort select=\"@id\" data-type=\"number\"/>\n"
    "<tr><td><xsl:value-of select=\"@id\"/></td><td><xsl:value-of select=\"@size\"/></td>"
    "<td><xsl:value-of select=\"@alloc_time\"/></td><td><xsl:value-of select=\"@file\"/></td>"
    "<td><xsl:value-of select=\"@line\"/></td><td><xsl:value-of select=\"@func\"/></td>"
    "<td><xsl:value-of select=\"@long_file\"/></td></tr>\n"
    "</xsl:for-each>\n"
    "</table>\n"
    "</body>\n"
    "</html>\n"
    "</xsl:template>\n"
    "</xsl:stylesheet>\n";

const char* OrNull(const char* text) { return text ? text : "(null)"; }

// The file name after its last folder.
const char* ShortFileName(const char* path) {
  const char* name = path;
  for (const char* c = path; *c; ++c) {
    if (*c == '\\' || *c == '/') name = c + 1;
  }
  return name;
}

// An empty result, when the executable's folder can't be found either, makes the files land in the
// current directory.
std::string LogDirectory() {
  if (!g_logDirectory.empty()) return g_logDirectory;
  char folder[4096];
  return NiPath::GetExecutableDirectory(folder, sizeof(folder)) ? folder : "";
}

}  // namespace

bool NiMemTracker::ms_bOutputLeaksToDebugStream = true;

NiMemTracker::NiMemTracker(NiAllocator* actual, bool writeToLog, unsigned int initialRecords,
                           unsigned int recordsPerGrowth, bool validateAll, bool checkArrayOverruns)
    : m_pkActualAllocator(actual),
      m_bCheckArrayOverruns(checkArrayOverruns),
      m_bValidateAll(validateAll),
      m_bWriteToLog(writeToLog),
      m_uiRecordsPerGrowth(recordsPerGrowth == 0 ? 1 : recordsPerGrowth) {
  // A growth step of 0 was raised to 1 above, because TakeAllocUnit takes a record right after
  // growing and needs at least one.
  if (initialRecords > 0) GrowReservoir(initialRecords);
  g_tracker = this;
}

NiMemTracker::~NiMemTracker() {
  // The reservoirs came from calloc, so free returns them, and all records go with them. The
  // tracker owns the wrapped allocator and deletes it last.
  for (NiAllocUnit* reservoir : m_kReservoirs) std::free(reservoir);
  if (g_tracker == this) g_tracker = nullptr;
  delete m_pkActualAllocator;
}

NiMemTracker* NiMemTracker::Get() { return g_tracker; }

void NiMemTracker::SetLogDirectory(const char* folder) { g_logDirectory = folder ? folder : ""; }

// Takes records straight from the C heap, so the bookkeeping doesn't go through the tracker
// itself. Running out throws a string literal, not a std::exception.
void NiMemTracker::GrowReservoir(unsigned int count) {
  NiAllocUnit* units = static_cast<NiAllocUnit*>(std::calloc(count, sizeof(NiAllocUnit)));
  if (units == nullptr) throw "Unable to allocate RAM for internal memory tracking data";
  m_kReservoirs.push_back(units);
  for (unsigned int i = 0; i < count; ++i) {
    units[i].Reset();
    // Chains the new records in order and hangs the old free list behind the last: three records
    // give 0, 1, 2, then the earlier ones.
    units[i].m_pkNext = i + 1 < count ? &units[i + 1] : m_pkFreeUnits;
  }
  m_pkFreeUnits = units;
  AddOverhead(static_cast<int64_t>(count) * sizeof(NiAllocUnit) + 4);
}

void NiMemTracker::AddOverhead(int64_t bytes) {
  m_kStats.TotalTrackerOverhead += bytes;
  m_kStats.AccumulatedTrackerOverhead += bytes;
  if (m_kStats.TotalTrackerOverhead > m_kStats.PeakTrackerOverhead) {
    m_kStats.PeakTrackerOverhead = m_kStats.TotalTrackerOverhead;
  }
}

// Adds one guard of the alignment's size on each side: 100 bytes at alignment 16 become 132. The
// test is arranged so that it can't overflow itself; on false the size is unchanged.
bool NiMemTracker::PadForArrayOverrun(size_t alignment, size_t& size) const {
  if (!m_bCheckArrayOverruns) return true;
  if (alignment > (SIZE_MAX - size) / 2) return false;
  size += 2 * alignment;
  return true;
}

// Lays out guard, user bytes, guard. The front guard is as wide as the alignment, so the user
// address stays aligned: for 100 bytes at 16 the user area starts at offset 16 and the rear guard
// at 116, right behind the last requested byte.
void* NiMemTracker::LayGuards(void* block, size_t alignment, size_t requestedSize) const {
  uint8_t* user = static_cast<uint8_t*>(block);
  if (m_bCheckArrayOverruns) {
    std::memset(user, PAD_BYTE, alignment);
    user += alignment;
    std::memset(user + requestedSize, PAD_BYTE, alignment);
  }
  return user;
}

// A guard is intact only if all of its bytes still hold the pattern; with checks off there are no
// guards to read.
bool NiMemTracker::CheckGuards(const NiAllocUnit& unit) const {
  if (!m_bCheckArrayOverruns) return true;
  const uint8_t* user = static_cast<const uint8_t*>(unit.m_pvAddress);
  return CountPadBytes(user - unit.m_stAlignment, unit.m_stAlignment) == unit.m_stAlignment &&
         CountPadBytes(user + unit.m_stRequestedSize, unit.m_stAlignment) == unit.m_stAlignment;
}

size_t NiMemTracker::CountPadBytes(const void* address, size_t size) {
  const uint8_t* bytes = static_cast<const uint8_t*>(address);
  size_t count = 0;
  for (size_t i = 0; i < size; ++i) count += bytes[i] == PAD_BYTE;
  return count;
}

// Drops the low four bits and keeps the next twelve, giving 0 to 4095: the address 0x12345670
// falls into bucket 0x567.
size_t NiMemTracker::BucketOf(const void* address) { return (reinterpret_cast<uintptr_t>(address) >> 4) & 0xFFF; }

NiAllocUnit* NiMemTracker::TakeAllocUnit() {
  if (m_pkFreeUnits == nullptr) GrowReservoir(m_uiRecordsPerGrowth);
  NiAllocUnit* unit = m_pkFreeUnits;
  m_pkFreeUnits = unit->m_pkNext;
  unit->m_pkNext = nullptr;
  return unit;
}

void NiMemTracker::InsertAllocUnit(NiAllocUnit* unit) {
  NiAllocUnit*& head = m_apkBuckets[BucketOf(unit->m_pvAddress)];
  unit->m_pkPrev = nullptr;
  unit->m_pkNext = head;
  // The old head needs its back link set, since RemoveAllocUnit treats a record without one as the
  // head of its bucket.
  if (head != nullptr) head->m_pkPrev = unit;
  head = unit;
}

NiAllocUnit* NiMemTracker::FindAllocUnit(const void* address) const {
  for (NiAllocUnit* unit = m_apkBuckets[BucketOf(address)]; unit; unit = unit->m_pkNext) {
    if (unit->m_pvAddress == address) return unit;
  }
  return nullptr;
}

// Finds the bucket from the record's address when it is the head, so it must run before Fill or
// Reset changes that address.
void NiMemTracker::RemoveAllocUnit(NiAllocUnit* unit) {
  if (unit->m_pkPrev != nullptr) {
    unit->m_pkPrev->m_pkNext = unit->m_pkNext;
  } else {
    m_apkBuckets[BucketOf(unit->m_pvAddress)] = unit->m_pkNext;
  }
  if (unit->m_pkNext != nullptr) unit->m_pkNext->m_pkPrev = unit->m_pkPrev;
}

// Wipes the record, so it has to be out of its bucket and no longer needed; the free list uses the
// forward link only.
void NiMemTracker::ReleaseAllocUnit(NiAllocUnit* unit) {
  unit->Reset();
  unit->m_pkNext = m_pkFreeUnits;
  m_pkFreeUnits = unit;
}

bool NiMemTracker::ValidateAllocUnit(const NiAllocUnit* unit) const {
  // The id may equal m_uiNextId, because Allocate validates before it raises the counter. A record
  // with a requested size of 0 counts as unsound.
  return unit->m_uiId <= m_uiNextId && unit->m_stActualSize >= unit->m_stRequestedSize &&
         unit->m_stActualSize != 0 && unit->m_stRequestedSize != 0 && unit->m_pvAddress != nullptr &&
         (unit->m_pkNext == nullptr || unit->m_pkNext->m_pkPrev == unit);
}

void NiMemTracker::LogUnit(const NiAllocUnit& unit) {
  // Prints the actual size, guards included, whereas the dump in the log file gives the requested
  // one.
  NiLogger(0, "%s(%d) : id = %u\tsize = %zu\taddr='0x%016" PRIXPTR "'\n", OrNull(unit.m_pcFile), unit.m_iLine,
           unit.m_uiId, unit.m_stActualSize, reinterpret_cast<uintptr_t>(unit.m_pvAddress));
}

void NiMemTracker::ReportOverrun(const NiAllocUnit& unit) const {
  NiDebugOutput("Memory Overrun Found At Allocation:\n");
  LogUnit(unit);
}

// Peaks are raised only when exceeded, so the stored time is that of the first moment a peak was
// reached.
void NiMemTracker::CountAllocation(size_t actualSize, float time) {
  ++m_kStats.ActiveAllocCount;
  ++m_kStats.TotalAllocCount;
  if (m_kStats.ActiveAllocCount > m_kStats.PeakActiveAllocCount) {
    m_kStats.PeakActiveAllocCount = m_kStats.ActiveAllocCount;
    m_fPeakActiveCountTime = time;
  }
  m_kStats.TotalActiveSize += static_cast<int64_t>(actualSize);
  m_kStats.AccumulatedSize += static_cast<int64_t>(actualSize);
  if (m_kStats.TotalActiveSize > m_kStats.PeakActiveSize) {
    m_kStats.PeakActiveSize = m_kStats.TotalActiveSize;
    m_fPeakActiveSizeTime = time;
  }
}

void* NiMemTracker::Allocate(size_t& size, size_t& alignment, NiMemEventType kind, bool sizeKnownAtRelease,
                             const char* file, int line, const char* function) {
  win32::CriticalSectionLock guard(m_kLock);
  // Kept apart because size is padded next and then passed to the wrapped allocator by reference;
  // the caller gets the larger value back, for instance 132 for 100.
  size_t requested = size;
  float time = NiSystemSeconds();
  if (!PadForArrayOverrun(alignment, size)) return nullptr;
  void* block = m_pkActualAllocator->Allocate(size, alignment, kind, sizeKnownAtRelease, file, line, function);
  if (block == nullptr) return nullptr;
  CountAllocation(size, time);
  void* user = LayGuards(block, alignment, requested);
  // The pattern lets Deallocate and Reallocate count bytes that were never written. Bytes the
  // program itself set to the same value are counted as well.
  std::memset(user, PAD_BYTE, requested);

  NiAllocUnit* unit = TakeAllocUnit();
  unit->Fill(m_uiNextId, user, alignment, requested, size, kind, time, file, line, function);
  InsertAllocUnit(unit);
  // Runs after the record is in its bucket, as the walk must find as many records as
  // ActiveAllocCount says.
  if (m_bValidateAll) ValidateAllAllocUnits();
  ++m_uiNextId;
  return user;
}

void NiMemTracker::Deallocate(void* block, NiMemEventType kind, size_t size) {
  if (block == nullptr) return;
  win32::CriticalSectionLock guard(m_kLock);
  NiAllocUnit* unit = FindAllocUnit(block);
  // An address without a record is ignored and not passed on to the wrapped allocator.
  if (unit == nullptr) return;
  // Has to read the block before it is released below.
  m_kStats.AllocatedButUnusedSize += static_cast<int64_t>(CountPadBytes(block, unit->m_stRequestedSize));
  uint8_t* start = static_cast<uint8_t*>(block);
  if (m_bCheckArrayOverruns) {
    // Goes back from the user address to the start of the real block, and adds both guards to a
    // known size; the marker for an unknown size must reach the allocator unchanged.
    start -= unit->m_stAlignment;
    if (size != NI_MEM_SIZE_UNKNOWN) size += 2 * unit->m_stAlignment;
  }
  m_pkActualAllocator->Deallocate(start, kind, size);
  // The record leaves its bucket before the validation, so that table and count agree, and is
  // wiped only after its actual size has been subtracted.
  RemoveAllocUnit(unit);
  --m_kStats.ActiveAllocCount;
  m_kStats.TotalActiveSize -= static_cast<int64_t>(unit->m_stActualSize);
  if (m_bValidateAll) ValidateAllAllocUnits();
  ReleaseAllocUnit(unit);
}

void* NiMemTracker::Reallocate(void* block, size_t& size, size_t& alignment, NiMemEventType kind,
                               bool sizeKnownAtRelease, size_t currentSize, const char* file, int line,
                               const char* function) {
  // Follows realloc: a null block is a plain allocation, and size 0 is a release that returns
  // null.
  if (block == nullptr) return Allocate(size, alignment, kind, sizeKnownAtRelease, file, line, function);
  if (size == 0) {
    Deallocate(block, kind, NI_MEM_SIZE_UNKNOWN);
    return nullptr;
  }
  win32::CriticalSectionLock guard(m_kLock);
  NiAllocUnit* unit = FindAllocUnit(block);
  if (unit == nullptr) return nullptr;
  size_t requested = size;
  float time = NiSystemSeconds();
  if (!PadForArrayOverrun(alignment, size)) return nullptr;
  uint8_t* start = static_cast<uint8_t*>(block);
  if (m_bCheckArrayOverruns) {
    // The old block is described with the alignment stored in its record, not with the new one.
    start -= unit->m_stAlignment;
    if (currentSize != NI_MEM_SIZE_UNKNOWN) currentSize += 2 * unit->m_stAlignment;
  }
  m_kStats.AllocatedButUnusedSize += static_cast<int64_t>(CountPadBytes(block, unit->m_stRequestedSize));
  void* moved = m_pkActualAllocator->Reallocate(start, size, alignment, kind, sizeKnownAtRelease, currentSize,
                                                 file, line, function);
  // When the allocator refuses, the record stays in place, so the old address is still tracked.
  if (moved == nullptr) return nullptr;

  ++m_kStats.TotalAllocCount;
  // The block stays one active allocation, so only its size difference counts: from 132 to 232
  // adds 100 to the active and accumulated sizes, while the way back lowers the active size alone.
  int64_t change = static_cast<int64_t>(size) - static_cast<int64_t>(unit->m_stActualSize);
  m_kStats.TotalActiveSize += change;
  if (change > 0) m_kStats.AccumulatedSize += change;
  if (m_kStats.TotalActiveSize > m_kStats.PeakActiveSize) {
    m_kStats.PeakActiveSize = m_kStats.TotalActiveSize;
    m_fPeakActiveSizeTime = time;
  }
  // A new alignment moves the user area inside the block.
  size_t oldAlignment = m_bCheckArrayOverruns ? unit->m_stAlignment : 0;
  size_t newAlignment = m_bCheckArrayOverruns ? alignment : 0;
  if (oldAlignment != newAlignment && size > oldAlignment) {
    // Limits the move to bytes that the old and the new request both hold and that lie inside the
    // new block. It must come before LayGuards, which would overwrite user bytes still at their
    // old offset; memmove is needed because the ranges can overlap.
    size_t kept = std::min({unit->m_stRequestedSize, requested, size - oldAlignment});
    std::memmove(static_cast<uint8_t*>(moved) + newAlignment, static_cast<uint8_t*>(moved) + oldAlignment, kept);
  }
  uint8_t* user = static_cast<uint8_t*>(LayGuards(moved, alignment, requested));
  // Only the grown tail gets the pattern; the bytes before it are the caller's data.
  if (requested > unit->m_stRequestedSize) {
    std::memset(user + unit->m_stRequestedSize, PAD_BYTE, requested - unit->m_stRequestedSize);
  }

  // Taken out and inserted again, because a new address can belong to another bucket. The block
  // also gets a new id.
  RemoveAllocUnit(unit);
  unit->Fill(m_uiNextId++, user, alignment, requested, size, kind, time, file, line, function);
  InsertAllocUnit(unit);
  if (m_bValidateAll) ValidateAllAllocUnits();
  return user;
}

bool NiMemTracker::IsValidAddress(const void* block) {
  win32::CriticalSectionLock guard(m_kLock);
  const NiAllocUnit* unit = FindAllocUnit(block);
  size_t distance = 0;
  // Without an exact match, tries the addresses 4, 8, 16, 32, 64 and 128 bytes lower. A pointer 16
  // bytes into a block is found at the third try; one 12 bytes in isn't found.
  for (size_t step = 4; unit == nullptr && step <= 128; step *= 2) {
    unit = FindAllocUnit(static_cast<const uint8_t*>(block) - step);
    distance = step;
  }
  // The distance must not exceed the requested size, or the address would lie beyond the block
  // that was found.
  if (unit == nullptr || distance > unit->m_stRequestedSize) return false;
  if (!CheckGuards(*unit)) {
    ReportOverrun(*unit);
    return false;
  }
  return true;
}

bool NiMemTracker::ValidateAllAllocUnits() {
  win32::CriticalSectionLock guard(m_kLock);
  bool sound = true;
  int64_t count = 0;
  for (NiAllocUnit* head : m_apkBuckets) {
    for (NiAllocUnit* unit = head; unit; unit = unit->m_pkNext) {
      ++count;
      // The check stands before the && so that it runs for each record, even after an earlier one
      // has failed.
      sound = ValidateAllocUnit(unit) && sound;
      if (!CheckGuards(*unit)) {
        ReportOverrun(*unit);
        sound = false;
      }
    }
  }
  return sound && count == m_kStats.ActiveAllocCount;
}

NiMemTracker::Statistics NiMemTracker::GetStatistics() {
  win32::CriticalSectionLock guard(m_kLock);
  return m_kStats;
}

void NiMemTracker::ResetSummaryStats() {
  win32::CriticalSectionLock guard(m_kLock);
  // The overhead counters are left alone, since the reservoirs stay allocated. Records stay in
  // their buckets too, so the counts match them only if no block is live.
  m_kStats.TotalActiveSize = m_kStats.PeakActiveSize = m_kStats.AccumulatedSize = 0;
  m_kStats.AllocatedButUnusedSize = 0;
  m_kStats.ActiveAllocCount = m_kStats.PeakActiveAllocCount = m_kStats.TotalAllocCount = 0;
  m_fPeakActiveSizeTime = m_fPeakActiveCountTime = 0.0f;
}

std::string NiMemTracker::FormatForXML(const char* text) {
  std::string out;
  for (const char* c = OrNull(text); *c; ++c) {
    switch (*c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '\'':
      // Attribute values are written between single quotes, so a quote inside would end them
      // early; it becomes a space. A text such as a<b' turns into a&lt;b followed by a space.
      case '`':
        out += ' ';
        break;
      default:
        out += *c;
    }
  }
  return out;
}

// The live records as alloc_unit elements, which the stylesheet lists.
void NiMemTracker::WriteActiveMemoryDump() {
  if (!m_bWriteToLog) return;
  win32::CriticalSectionLock guard(m_kLock);
  NiLogger(LOG_CHANNEL, "<active_memory_dump timestamp='%f' >\n", static_cast<double>(NiSystemSeconds()));
  for (NiAllocUnit* head : m_apkBuckets) {
    for (NiAllocUnit* unit = head; unit; unit = unit->m_pkNext) {
      // Held in a variable because ShortFileName returns a pointer into it. Cutting after escaping
      // is fine, as the escapes contain no slash.
      std::string longFile = FormatForXML(unit->m_pcFile);
      NiLogger(LOG_CHANNEL,
               "\t<alloc_unit id='%u' size='%zu' alloc_time='%f' file='%s' line='%d' func='%s' long_file='%s' />\n",
               unit->m_uiId, unit->m_stRequestedSize, static_cast<double>(unit->m_fAllocTime),
               ShortFileName(longFile.c_str()), unit->m_iLine, FormatForXML(unit->m_pcFunction).c_str(),
               longFile.c_str());
    }
  }
  NiLogger(LOG_CHANNEL, "</active_memory_dump>\n");
}

void NiMemTracker::Initialize() {
  {
    win32::CriticalSectionLock guard(m_kLock);
    m_uiNextId = 0;
    ResetSummaryStats();
    if (m_bWriteToLog) OpenLog();
  }
  // Runs after the tracker's lock is released, as Shutdown does with its counterpart.
  m_pkActualAllocator->Initialize();
  if (m_bWriteToLog) WriteStylesheet();
}

void NiMemTracker::OpenLog() {
  std::string path = LogDirectory() + "NiMemory-Leaks.xml";
  m_iLogFile = NiLogger::OpenLogFile(path.c_str(), NiLogger::OPEN_OVERWRITE, false, false);
  NiLogger::SetOutputToLogFile(LOG_CHANNEL, m_iLogFile);
  std::time_t now = std::time(nullptr);
  // Copied at once, because gmtime and localtime may return the same static buffer.
  std::tm utc = *std::gmtime(&now);
  std::tm local = *std::localtime(&now);
  NiLogger(LOG_CHANNEL, "<?xml version='1.0' ?>\n");
  // Names the file that WriteStylesheet creates in the same folder.
  NiLogger(LOG_CHANNEL, "<?xml-stylesheet type='text/xsl' href='memoryleak.xsl'?>\n");
  // Opens the root element, which Shutdown closes, so the log is well-formed XML only after that.
  // Months count from 0 and years from 1900, hence the additions.
  NiLogger(LOG_CHANNEL,
           "<memory_log date='%02d/%02d/%04d - %2d:%02d:%02d UTC (%2d:%02d:%02d local)", utc.tm_mon + 1,
           utc.tm_mday, utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec, local.tm_hour, local.tm_min,
           local.tm_sec);
  NiLogger(LOG_CHANNEL, "'>\n");
}

void NiMemTracker::WriteStylesheet() const {
  std::string path = LogDirectory() + "memoryleak.xsl";
  // A stylesheet already there is kept, so a change to STYLESHEET shows up only once the old file
  // is gone.
  if (NiFile::Access(path.c_str(), NiFile::READ_ONLY)) return;
  NiFile file(path.c_str(), NiFile::WRITE_ONLY, 32768);
  file.PutString(STYLESHEET);
}

// Takes no lock of its own; Shutdown calls it with the lock held. The number printed comes from
// the statistics, and the list from the buckets.
void NiMemTracker::ReportLeaks() {
  NiDebugOutput("\n\n");
  NiDebugOutput(RULE);
  NiDebugOutput("//       NiMemTracker Report:\n");
  NiDebugOutput(RULE);
  char line[128];
  std::snprintf(line, sizeof(line), "         There are %lld leaked allocations.\n",
                static_cast<long long>(m_kStats.ActiveAllocCount));
  NiDebugOutput(line);
  NiDebugOutput(RULE);
  if (ms_bOutputLeaksToDebugStream) {
    NiDebugOutput("\nLeaked Memory Report:\n");
    for (NiAllocUnit* head : m_apkBuckets) {
      for (NiAllocUnit* unit = head; unit; unit = unit->m_pkNext) LogUnit(*unit);
    }
  }
  NiDebugOutput(RULE);
}

void NiMemTracker::WriteSummary() {
  const Statistics& s = m_kStats;
  NiLogger(LOG_CHANNEL, "\t<memory_summary timestamp='%f' ", static_cast<double>(NiSystemSeconds()));
  const struct {
    const char* name;
    int64_t value;
  } fields[] = {
      {"TotalActiveSize", s.TotalActiveSize},
      {"PeakActiveSize", s.PeakActiveSize},
      {"AccumulatedSize", s.AccumulatedSize},
      {"AllocatedButUnusedSize", s.AllocatedButUnusedSize},
      {"ActiveAllocCount", s.ActiveAllocCount},
      {"PeakActiveAllocCount", s.PeakActiveAllocCount},
      {"TotalAllocCount", s.TotalAllocCount},
      {"TotalTrackerOverhead", s.TotalTrackerOverhead},
      {"PeakTrackerOverhead", s.PeakTrackerOverhead},
      {"AccumulatedTrackerOverhead", s.AccumulatedTrackerOverhead},
  };
  // The cast matches %lld on platforms where int64_t is a plain long.
  for (const auto& field : fields) NiLogger(LOG_CHANNEL, "%s='%lld' ", field.name, static_cast<long long>(field.value));
  NiLogger(LOG_CHANNEL, "></memory_summary>\n");
}

void NiMemTracker::Shutdown() {
  {
    win32::CriticalSectionLock guard(m_kLock);
    if (m_kStats.ActiveAllocCount > 0) ReportLeaks();
    if (m_bWriteToLog) {
      WriteActiveMemoryDump();
      WriteSummary();
      NiLogger(LOG_CHANNEL, "</memory_log>\n");
      // The channel is detached before the file is closed, so that no later line goes to a closed
      // file.
      NiLogger::SetOutputToLogFile(LOG_CHANNEL, -1);
      NiLogger::CloseLogFile(m_iLogFile);
      m_iLogFile = -1;
    }
  }
  // Comes last, since the reports above still read the records. Leaked blocks are only reported,
  // not released, by the tracker.
  m_pkActualAllocator->Shutdown();
}
