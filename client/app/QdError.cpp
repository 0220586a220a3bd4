/*
 * Formats error and debug text and passes it to the log, message boxes, the debugger or the
 * console. The variadic functions share QD_FORMAT_REPORT, which cuts text to a fixed stack buffer,
 * and each logs to its own or a shared channel. QdError and QdXmlError go through ShowReport,
 * which asks the configuration whether boxes are wanted. The last functions read profile strings.
 */
#include "client/app/QdError.h"

#include <tinyxml.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "base/files/CachedProfile.h"
#include "base/files/ProfileString.h"
#include "base/text/TextConvert.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdOskavel.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiMessageBox.h"

namespace {

constexpr int kErrorChannel = 8;
constexpr int kClientChannel = 12;
constexpr int kConsoleChannel = 19;
constexpr int kWindowLibraryChannel = 21;
constexpr size_t kReportChars = 512;
constexpr size_t kBoxChars = 1024;
constexpr size_t kConsoleChars = 256;
constexpr size_t kProfileChars = 1024;

// Reports can come before the application object exists, hence the fixed path as a fallback.
std::wstring ReportConfigPath() { return g_pkApp ? g_pkApp->GetConfigPath() : std::wstring(L"../Config.ini"); }

int ShowReport(const char* pcFunction, const char* pcText) {
  // With boxes turned off the caller gets 0, the same as for no answer.
  if (!QdMessageBoxesShown()) return 0;
  return NiAppMessageBox(pcText, pcFunction, 0);
}

std::mutex& DebugStringLock() {
  static std::mutex kLock;
  return kLock;
}

}  // namespace

// The report's arguments formatted into the buffer, cut to its size.
#define QD_FORMAT_REPORT(buffer, format)                \
  do {                                                  \
    va_list kReportArgs;                                \
    va_start(kReportArgs, format);                      \
    std::vsnprintf(buffer, sizeof buffer, format, kReportArgs); \
    va_end(kReportArgs);                                \
  } while (false)

bool QdMessageBoxesShown() {
  // A missing entry counts as 1, so boxes are shown by default; a value other than 1 hides them.
  return Kt::CachedProfile::Instance().ReadInt(ReportConfigPath(), L"DEBUG", L"ShowMessageBox", 1) == 1;
}

int NiAppMessageBox(const char* pcText, const char* pcCaption, unsigned int uiFlags) {
  return NiMessageBox(pcText, pcCaption, uiFlags);
}

int QdError(const char* pcFunction, const char* pcFormat, ...) {
  // Must stay an array, because the macro takes its sizeof; a pointer would cut the text to a few
  // characters.
  char acText[kReportChars] = {};
  QD_FORMAT_REPORT(acText, pcFormat);
  NiLogger(kErrorChannel, "[QdError] %s - %s\n", pcFunction ? pcFunction : "", acText);
  return ShowReport(pcFunction ? pcFunction : "", acText);
}

int QdXmlError(const char* pcFunction, const TiXmlNode* pkNode, const char* pcFormat, ...) {
  char acText[kReportChars] = {};
  QD_FORMAT_REPORT(acText, pcFormat);
  const TiXmlDocument* pkDocument = pkNode ? pkNode->GetDocument() : nullptr;
  char acComposed[kReportChars] = {};
  // The prefix shares the 512 bytes with the message, so a long message loses its end a second
  // time here.
  std::snprintf(acComposed, sizeof acComposed, "[%s]  Line[%d] row[%d] :\n[%s]",
                pkDocument && pkDocument->Value() ? pkDocument->Value() : "", pkNode ? pkNode->Row() : 0,
                pkNode ? pkNode->Column() : 0, acText);
  NiLogger(kErrorChannel, "[QdXmlError] %s - %s\n", pcFunction ? pcFunction : "", acComposed);
  return ShowReport(pcFunction ? pcFunction : "", acComposed);
}

void _QdMessageBox(const char* pcCaption, const char* pcFormat, ...) {
  char acText[kBoxChars] = {};
  QD_FORMAT_REPORT(acText, pcFormat);
  NiLogger(kClientChannel, "[_QdMessageBox] [%s][%s]", pcCaption ? pcCaption : "", acText);
  // Does not consult ShowMessageBox, so this box appears even when error boxes are off.
  NiAppMessageBox(acText, pcCaption ? pcCaption : "", 0);
}

void QdOutputDebugString(const char* pcFormat, ...) {
  // Held across both outputs, so that the log line and the debugger line of one call stay paired
  // between threads.
  std::lock_guard<std::mutex> kGuard(DebugStringLock());
  char acText[kBoxChars] = {};
  QD_FORMAT_REPORT(acText, pcFormat);
  NiLogger(kClientChannel, "[QdOutputDebugString] %s", acText);
  QdOutputDebugStringByLevel(acText, 0);
}

void QdOutputDebugStringByLevel(const char* pcText, int iLevel) {
  // The level must match exactly and is no threshold: level 0 text is dropped when the switch is
  // 1.
  if (pcText && iLevel == ClientSwitches().iOutPutDebugLevel.load()) NiOutputDebugString(pcText);
}

void QdWriteConsole(const char* pcFormat, ...) {
  // Atomic, so threads get distinct line numbers; calls made while the console is off use none up.
  static std::atomic<int> s_iLine{1};
  if (ClientSwitches().iUseDebugConsole.load() == 0) return;
  char acText[kConsoleChars] = {};
  QD_FORMAT_REPORT(acText, pcFormat);
  std::printf("%d : %s", s_iLine.fetch_add(1), acText);
  std::fflush(stdout);
  NiLogger(kConsoleChannel, "%s", acText);
}

void QdXuiLogCallback(const wchar_t* pcText) {
  if (!pcText) return;
  // The converted temporary lives until the end of this statement, which keeps its c_str valid for
  // the call.
  NiLogger(kWindowLibraryChannel, "%d [XUI] %s", 0, MB(pcText).c_str());
}

int QdGetPrivateProfileString(const std::wstring& kFile, const wchar_t* pcSection, const wchar_t* pcKey,
                              std::wstring& kText, const wchar_t* pcDefault) {
  // Null arguments become empty strings, and the result is the length in wide characters.
  kText = Kt::ReadProfileString(kFile, pcSection ? pcSection : L"", pcKey ? pcKey : L"", pcDefault ? pcDefault : L"",
                                kProfileChars);
  return static_cast<int>(kText.size());
}

int QdGetMessageIniString(const wchar_t* pcSection, const wchar_t* pcKey, std::wstring& kText,
                          const wchar_t* pcDefault) {
  return QdGetPrivateProfileString(L"./message.ini", pcSection, pcKey, kText, pcDefault);
}

#undef QD_FORMAT_REPORT
