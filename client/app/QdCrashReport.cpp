/*
 * Turns fatal signals, terminate calls and failed allocations into a controlled end of the
 * process, and writes text reports. InstallExceptionHandlers first fills the shared CrashState
 * with the program name and the UTC offset, then registers the handlers and saves the ones they
 * replace for RestoreExceptionHandlers. The signal handler and WriteReport both open a file with
 * OpenCrashFile, build the sections in a CrashText and write them through WriteUtf16.
 * CrashTerminate and CrashNewHandler take another path: they set the crash flag, run the emergency
 * stop and flush the logs.
 */
#include "client/app/QdCrashReport.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <new>

#include "client/app/QdOskavel.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiLogger.h"

namespace {

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr size_t kCrashSignalCount = sizeof kCrashSignals / sizeof kCrashSignals[0];
// CrashSignalHandler places two CrashText objects of over 8 KB each on this stack, besides the
// frame array and the calls below it. Raise this size if the text buffer grows.
constexpr size_t kAltStackSize = 64 * 1024;
constexpr size_t kMaxFrames = 64;
constexpr char kReportVersion[] = "3.3.10.1";

// Everything the signal handler needs, prepared while it is safe to.
struct CrashState {
  // This default stays in use when the executable's link cannot be read.
  char acProgram[256] = "vaelorn";
  // Seconds to add to UTC for local time. It is taken in advance because localtime_r is not
  // async-signal-safe.
  long lUtcOffset = 0;
  // Entry i belongs to kCrashSignals[i]; installing and restoring both rely on that order.
  struct sigaction akPrevious[kCrashSignalCount] = {};
  bool bSignalsInstalled = false;
  std::terminate_handler pfnPreviousTerminate = nullptr;
  std::new_handler pfnPreviousNew = nullptr;
  bool bCppInstalled = false;
  std::atomic<bool> bCrashFlag{false};
  stack_t kAltStack{};
  // Kept after the handlers are restored, so that a later installation reuses the block.
  void* pvAltStack = nullptr;
};

// InstallExceptionHandlers calls this before it registers a signal, so the handler finds the
// static already constructed.
CrashState& Crash() {
  static CrashState kState;
  return kState;
}

// --- Text built without allocation -------------------------------------------------

class CrashText {
 public:
  // Text past 8191 characters is dropped silently. The buffer starts zeroed and its last byte is
  // never written, so the text stays terminated.
  void Add(const char* pcText) {
    while (*pcText && m_uiLength + 1 < sizeof m_acText) m_acText[m_uiLength++] = *pcText++;
  }
  // The digits are produced lowest first, padded with zeros and then reversed. iDigits is a
  // minimum width: 0x1F with 4 gives "001F", while a longer value prints in full.
  void Hex(uint64_t ulValue, int iDigits) {
    char acDigits[17];
    int iCount = 0;
    do {
      acDigits[iCount++] = "0123456789ABCDEF"[ulValue & 0xF];
      ulValue >>= 4;
    } while (ulValue != 0 && iCount < 16);
    while (iCount < iDigits && iCount < 16) acDigits[iCount++] = '0';
    char acOut[17];
    for (int i = 0; i < iCount; ++i) acOut[i] = acDigits[iCount - 1 - i];
    acOut[iCount] = 0;
    Add(acOut);
  }
  // Works like Hex in base 10: 7 with a width of 2 gives "07". Twenty digits are enough for the
  // largest 64-bit value.
  void Decimal(uint64_t ulValue, int iDigits) {
    char acDigits[21];
    int iCount = 0;
    do {
      acDigits[iCount++] = static_cast<char>('0' + ulValue % 10);
      ulValue /= 10;
    } while (ulValue != 0 && iCount < 20);
    while (iCount < iDigits && iCount < 20) acDigits[iCount++] = '0';
    char acOut[21];
    for (int i = 0; i < iCount; ++i) acOut[i] = acDigits[iCount - 1 - i];
    acOut[iCount] = 0;
    Add(acOut);
  }
  const char* Text() const { return m_acText; }
  size_t Length() const { return m_uiLength; }

 private:
  char m_acText[8192] = {};
  size_t m_uiLength = 0;
};

struct CrashDate {
  uint64_t ulYear, ulMonth, ulDay, ulHour, ulMinute, ulSecond;
};

// Civil date of the local time, from the clock and the offset taken at
// installation.
CrashDate CrashNow() {
  timespec kNow{};
  clock_gettime(CLOCK_REALTIME, &kNow);
  int64_t llSeconds = static_cast<int64_t>(kNow.tv_sec) + Crash().lUtcOffset;
  // Rounds down for times before 1970 too: -1 second gives day -1 and second 86399 of that day,
  // where plain division would give day 0.
  const int64_t llDays = llSeconds >= 0 ? llSeconds / 86400 : (llSeconds - 86399) / 86400;
  const int64_t llOfDay = llSeconds - llDays * 86400;
  // Days to the civil date (proleptic Gregorian).
  const int64_t z = llDays + 719468;
  // The shift makes day 0 the 1st of March of year 0, and an era is 400 years or 146097 days.
  // Starting years in March puts the leap day last, so it does not disturb the month formula.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Day 0 of 1970 traces as z 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10, which gives
  // the 1st of January.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp + (mp < 10 ? 3 : -9);
  // January and February close the March-based year, so they belong to the next civil year: 369 +
  // 1600 + 1 = 1970.
  const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  return CrashDate{static_cast<uint64_t>(y),         static_cast<uint64_t>(m),
                   static_cast<uint64_t>(d),         static_cast<uint64_t>(llOfDay / 3600),
                   static_cast<uint64_t>(llOfDay % 3600 / 60), static_cast<uint64_t>(llOfDay % 60)};
}

// Writes the text as UTF-16LE, in pieces through a small buffer.
void WriteUtf16(int iFile, const char* pcText, size_t uiLength) {
  char acWide[512];
  size_t uiUsed = 0;
  for (size_t i = 0; i < uiLength; ++i) {
    acWide[uiUsed++] = pcText[i];
    acWide[uiUsed++] = 0;
    // Two bytes are added per character, so the count hits 512 exactly, after 256 characters. The
    // second condition flushes the remainder.
    if (uiUsed == sizeof acWide || i + 1 == uiLength) {
      if (::write(iFile, acWide, uiUsed) < 0) return;
      uiUsed = 0;
    }
  }
}

// Opens "./Log/Exception/<program>_<14 digits>.log" and writes the mark.
int OpenCrashFile(CrashText& kPath) {
  ::mkdir("./Log", 0755);
  ::mkdir("./Log/Exception", 0755);
  const CrashDate kDate = CrashNow();
  kPath.Add("./Log/Exception/");
  kPath.Add(Crash().acProgram);
  kPath.Add("_");
  // Fixed widths keep the stamp at 14 digits and the names in time order: 5 March 2024, 14:07:09
  // becomes 20240305140709.
  kPath.Decimal(kDate.ulYear, 4);
  kPath.Decimal(kDate.ulMonth, 2);
  kPath.Decimal(kDate.ulDay, 2);
  kPath.Decimal(kDate.ulHour, 2);
  kPath.Decimal(kDate.ulMinute, 2);
  kPath.Decimal(kDate.ulSecond, 2);
  kPath.Add(".log");
  // The mkdir results are ignored because the folders usually exist; a folder that is really
  // absent shows up here as a failed open. O_APPEND lets a second report in the same second follow
  // the first instead of overwriting it.
  const int iFile = ::open(kPath.Text(), O_WRONLY | O_CREAT | O_APPEND | O_SYNC, 0644);
  if (iFile < 0) return -1;
  const unsigned char abyMark[2] = {0xFF, 0xFE};
  if (::write(iFile, abyMark, 2) < 0) {
    ::close(iFile);
    return -1;
  }
  return iFile;
}

void AddProcedureSection(CrashText& kText) {
  const CrashDate kDate = CrashNow();
  kText.Add("[Procedure Infomation]\r\nVersion=");
  kText.Add(kReportVersion);
  kText.Add(", " __DATE__ "-" __TIME__ ", \r\nProcessID=");
  kText.Decimal(static_cast<uint64_t>(::getpid()), 1);
  kText.Add("\r\nThreadID=");
  // The kernel's thread number. The handler runs on the thread that took the signal, so this names
  // that thread.
  kText.Decimal(static_cast<uint64_t>(::syscall(SYS_gettid)), 1);
  kText.Add("\r\nDate=\"");
  kText.Decimal(kDate.ulYear, 4);
  kText.Add("/");
  kText.Decimal(kDate.ulMonth, 2);
  kText.Add("/");
  kText.Decimal(kDate.ulDay, 2);
  kText.Add(" ");
  kText.Decimal(kDate.ulHour, 2);
  kText.Add(":");
  kText.Decimal(kDate.ulMinute, 2);
  kText.Add(":");
  kText.Decimal(kDate.ulSecond, 2);
  kText.Add("\"\r\n");
}

struct CrashCode {
  const char* pcName;
  uint32_t uiCode;
};

// Translates a signal to the Windows exception name and number. Only SIGFPE needs si_code to tell
// its causes apart: FPE_INTDIV gives 0xC0000094, and a code not listed falls to the invalid
// operation.
CrashCode CodeOfSignal(int iSignal, int iCode) {
  switch (iSignal) {
    case SIGSEGV:
    case SIGBUS:
      return {"EXCEPTION_ACCESS_VIOLATION", 0xC0000005u};
    case SIGILL:
      return {"EXCEPTION_ILLEGAL_INSTRUCTION", 0xC000001Du};
    case SIGFPE:
      if (iCode == FPE_INTDIV) return {"EXCEPTION_INT_DIVIDE_BY_ZERO", 0xC0000094u};
      if (iCode == FPE_INTOVF) return {"EXCEPTION_INT_OVERFLOW", 0xC0000095u};
      if (iCode == FPE_FLTDIV) return {"EXCEPTION_FLT_DIVIDE_BY_ZERO", 0xC000008Eu};
      if (iCode == FPE_FLTOVF) return {"EXCEPTION_FLT_OVERFLOW", 0xC0000091u};
      if (iCode == FPE_FLTUND) return {"EXCEPTION_FLT_UNDERFLOW", 0xC0000093u};
      if (iCode == FPE_FLTRES) return {"EXCEPTION_FLT_INEXACT_RESULT", 0xC000008Fu};
      return {"EXCEPTION_FLT_INVALID_OPERATION", 0xC0000090u};
    default:
      return {"SIGABRT", 0x40000015u};
  }
}

void AddRegister(CrashText& kText, const char* pcName, uint64_t ulValue, int iDigits) {
  kText.Add(pcName);
  kText.Add("=");
  kText.Hex(ulValue, iDigits);
  kText.Add("\r\n");
}

void AddSignalSections(CrashText& kText, int iSignal, const siginfo_t* pkInfo, const ucontext_t* pkContext) {
  const CrashCode kCode = CodeOfSignal(iSignal, pkInfo ? pkInfo->si_code : 0);
#if defined(__x86_64__)
  const greg_t* plRegs = pkContext ? pkContext->uc_mcontext.gregs : nullptr;
#endif
  kText.Add("\r\n[Exception Information]\r\nExceptionDescription=\"");
  kText.Add(kCode.pcName);
  kText.Add("\"\r\nExceptionCode=");
  kText.Hex(kCode.uiCode, 8);
  kText.Add("\r\nExceptionAddress=");
#if defined(__x86_64__)
  kText.Hex(plRegs ? static_cast<uint64_t>(plRegs[REG_CSGSFS] & 0xFFFF) : 0, 4);
  kText.Add(":");
  // Eight digits are the minimum, so an address such as 0x7F0012345678 prints all twelve of its
  // digits.
  kText.Hex(plRegs ? static_cast<uint64_t>(plRegs[REG_RIP]) : 0, 8);
#endif
  kText.Add("\r\nModuleName=");
  kText.Add(Crash().acProgram);
  kText.Add("\r\n");
  if (iSignal == SIGSEGV || iSignal == SIGBUS) {
#if defined(__x86_64__)
    // Bit 1 of the x86 page-fault error code is set for a write: 6 reads as "Write", 4 as "Read".
    const bool bWrite = plRegs && (plRegs[REG_ERR] & 0x2) != 0;
#else
    const bool bWrite = false;
#endif
    kText.Add("AccessViolationReason=");
    kText.Add(bWrite ? "Write" : "Read");
    kText.Add("\r\nAccessViolationlocation=");
    kText.Hex(pkInfo ? reinterpret_cast<uint64_t>(pkInfo->si_addr) : 0, 8);
    kText.Add("\r\n");
  }
#if defined(__x86_64__)
  if (!plRegs) return;
  kText.Add("\r\n[Register Information]\r\n");
  static const struct {
    const char* pcName;
    int iIndex;
  } akRegisters[] = {{"RAX", REG_RAX}, {"RBX", REG_RBX}, {"RCX", REG_RCX}, {"RDX", REG_RDX}, {"RSI", REG_RSI},
                     {"RDI", REG_RDI}, {"RBP", REG_RBP}, {"RSP", REG_RSP}, {"R8", REG_R8},   {"R9", REG_R9},
                     {"R10", REG_R10}, {"R11", REG_R11}, {"R12", REG_R12}, {"R13", REG_R13}, {"R14", REG_R14},
                     {"R15", REG_R15}, {"RIP", REG_RIP}, {"FLG", REG_EFL}};
  for (const auto& kRegister : akRegisters)
    AddRegister(kText, kRegister.pcName, static_cast<uint64_t>(plRegs[kRegister.iIndex]), 16);
  // One 64-bit slot packs the selectors, with CS in the lowest 16 bits, then GS, then FS.
  // 0x002B000000000033 gives CS 0033, GS 0000 and FS 0000.
  AddRegister(kText, "CS", static_cast<uint64_t>(plRegs[REG_CSGSFS] & 0xFFFF), 4);
  AddRegister(kText, "GS", static_cast<uint64_t>((plRegs[REG_CSGSFS] >> 16) & 0xFFFF), 4);
  AddRegister(kText, "FS", static_cast<uint64_t>((plRegs[REG_CSGSFS] >> 32) & 0xFFFF), 4);
#endif
}

// Writes raw return addresses, at most 64, since turning them into names with backtrace_symbols
// would allocate. The program name follows each address, whichever module the frame lies in.
void AddCallStack(CrashText& kText) {
  void* apvFrames[kMaxFrames];
  const int iFrames = ::backtrace(apvFrames, static_cast<int>(kMaxFrames));
  kText.Add("\r\n[Call Stack Information]\r\n");
  for (int i = 0; i < iFrames; ++i) {
    kText.Hex(reinterpret_cast<uint64_t>(apvFrames[i]), 16);
    kText.Add(",");
    kText.Add(Crash().acProgram);
    kText.Add("\r\n");
  }
  kText.Add("\r\n");
}

// Runs on the thread that faulted, possibly with a damaged heap, so the text is built in stack
// buffers. A report that cannot be opened is skipped and the process still ends.
void CrashSignalHandler(int iSignal, siginfo_t* pkInfo, void* pvContext) {
  CrashText kPath;
  const int iFile = OpenCrashFile(kPath);
  if (iFile >= 0) {
    CrashText kText;
    AddProcedureSection(kText);
    AddSignalSections(kText, iSignal, pkInfo, static_cast<const ucontext_t*>(pvContext));
    AddCallStack(kText);
    WriteUtf16(iFile, kText.Text(), kText.Length());
    ::close(iFile);
  }
  // No path back: the process ends here, whatever became of the report.
  ::_exit(QdCrashReport::kCrashExitCode);
}

// The flag is set before the emergency stop so that the stop can already see it. The logs are
// flushed by hand because _exit runs no exit handlers, and a terminate handler must not return.
void CrashTerminate() {
  Crash().bCrashFlag = true;
  QdOskavel::EmergencyStop("terminate");
  NiLogger::FlushAllLogFiles();
  ::_exit(QdCrashReport::kCrashExitCode);
}

// Returning from a new handler without freeing memory would make operator new call it again, so
// this one ends the process.
void CrashNewHandler() {
  Crash().bCrashFlag = true;
  QdOskavel::EmergencyStop("failed new");
  NiLogger::FlushAllLogFiles();
  ::_exit(255);
}

void PrepareCrashState() {
  CrashState& kState = Crash();
  char acExecutable[512] = {};
  // readlink adds no terminator; the zeroed buffer and the size less one supply it.
  const ssize_t lLength = ::readlink("/proc/self/exe", acExecutable, sizeof acExecutable - 1);
  if (lLength > 0) {
    const char* pcName = std::strrchr(acExecutable, '/');
    std::snprintf(kState.acProgram, sizeof kState.acProgram, "%s", pcName ? pcName + 1 : acExecutable);
  }
  const std::time_t kNow = std::time(nullptr);
  std::tm kLocal{};
  localtime_r(&kNow, &kLocal);
  kState.lUtcOffset = kLocal.tm_gmtoff;
  // The first backtrace loads what it needs; later ones only walk.
  void* apvWarm[2];
  ::backtrace(apvWarm, 2);
}

}  // namespace

// May be called again: the installed flags stop a second call from saving this code's own handlers
// as the previous ones. A call without signals can be followed by one with them.
void QdCrashReport::InstallExceptionHandlers(bool bWithSignals) {
  CrashState& kState = Crash();
  // Must come before the signals are registered, since the handler reads the name and offset it
  // fills in.
  PrepareCrashState();
  if (!kState.bCppInstalled) {
    kState.pfnPreviousTerminate = std::set_terminate(&CrashTerminate);
    kState.pfnPreviousNew = std::set_new_handler(&CrashNewHandler);
    kState.bCppInstalled = true;
  }
  if (!bWithSignals || kState.bSignalsInstalled) return;
  if (!kState.pvAltStack) kState.pvAltStack = std::malloc(kAltStackSize);
  if (kState.pvAltStack) {
    kState.kAltStack.ss_sp = kState.pvAltStack;
    kState.kAltStack.ss_size = kAltStackSize;
    kState.kAltStack.ss_flags = 0;
    ::sigaltstack(&kState.kAltStack, nullptr);
  }
  struct sigaction kAction {};
  kAction.sa_sigaction = &CrashSignalHandler;
  // SA_ONSTACK lets the handler run after a stack overflow, but sigaltstack covers the calling
  // thread alone. SA_RESETHAND restores the default action on entry, so the same fault inside the
  // handler ends the process instead of looping.
  kAction.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&kAction.sa_mask);
  for (size_t i = 0; i < kCrashSignalCount; ++i) ::sigaction(kCrashSignals[i], &kAction, &kState.akPrevious[i]);
  kState.bSignalsInstalled = true;
}

void QdCrashReport::RestoreExceptionHandlers() {
  CrashState& kState = Crash();
  if (kState.bSignalsInstalled) {
    // The old actions go back before the alternate stack is disabled, so this handler is never
    // left registered without it.
    for (size_t i = 0; i < kCrashSignalCount; ++i) ::sigaction(kCrashSignals[i], &kState.akPrevious[i], nullptr);
    stack_t kOff{};
    kOff.ss_flags = SS_DISABLE;
    ::sigaltstack(&kOff, nullptr);
    kState.bSignalsInstalled = false;
  }
  if (kState.bCppInstalled) {
    std::set_terminate(kState.pfnPreviousTerminate);
    std::set_new_handler(kState.pfnPreviousNew);
    kState.bCppInstalled = false;
  }
}

bool QdCrashReport::IsCrashFlagged() { return Crash().bCrashFlag; }

// Prepares the state itself, so it also works before any handler is installed. Unlike the handlers
// it returns, and the path it gives is relative to the working directory.
std::string QdCrashReport::WriteReport(const char* pcDescription) {
  PrepareCrashState();
  // Outside a signal the debugger hears where the report goes.
  NiOutputDebugString("ErrorReportFile::SetPath - ./Log/Exception\n");
  CrashText kPath;
  const int iFile = OpenCrashFile(kPath);
  if (iFile < 0) return std::string();
  CrashText kText;
  AddProcedureSection(kText);
  kText.Add("\r\n[Exception Information]\r\nExceptionDescription=\"");
  kText.Add(pcDescription ? pcDescription : "");
  kText.Add("\"\r\nModuleName=");
  kText.Add(Crash().acProgram);
  kText.Add("\r\n");
  AddCallStack(kText);
  WriteUtf16(iFile, kText.Text(), kText.Length());
  ::close(iFile);
  return kPath.Text();
}
