/*
 * Runs the client from start to leak report: engine data, working folder, window size, command
 * line, application, window, main loop, then the teardown. Run fixes the order, and the other
 * methods are its steps. Settings pass through singletons and static state rather than return
 * values, so a step must run before the code that reads what it set. The command line is used
 * several times: a redacted copy goes to the general command-line object, while the login settings
 * and launcher arguments read the line itself.
 */
#include "client/app/ClientEntry.h"

#include <tinyxml.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "base/files/DataPackSwitches.h"
#include "base/files/XmlText.h"
#include "base/text/TextConvert.h"
#include "client/app/NiAppCommandLine.h"
#include "client/app/NiAppWindow.h"
#include "client/app/QdCredentials.h"
#include "client/app/QdError.h"
#include "client/app/QdLauncherArgs.h"
#include "client/app/QdLoginSettings.h"
#include "client/app/QdOption.h"
#include "client/app/QdOskavel.h"
#include "client/features/chat/QdChatWindow.h"
#include "client/ui/QdEnergyGaugeMan.h"
#include "engine/render/NiD3DUtility.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiRefObject.h"
#include "engine/system/NiFile.h"
#include "engine/system/NiStaticDataManager.h"
#include "platform/dshow/DShow.h"
#include "platform/win32/DebugOutput.h"
#include "platform/win32/Module.h"
#include "platform/win32/User32.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// The size the layout is measured against: ApplyWindowSize passes on the difference from it, which
// is zero at 1024 x 768.
constexpr int32_t kLayoutWidth = 1024;
constexpr int32_t kLayoutHeight = 768;
constexpr size_t kCommandFileLimit = 1023;
constexpr unsigned int kCommandFileBuffer = 32768;
constexpr wchar_t kWindowClassName[] = L"Deduduru Application";
constexpr uint32_t kClassStyle = 0x0001 | 0x0002;

// The program's folder becomes the working folder: every "./" and "../" of
// the client counts from it.
void EnterProgramFolder() {
  std::wstring kPath;
  if (!win32::GetModuleFileName(kPath, 260)) return;
  // Cuts at the last backslash: "C:\Game\bin\client.exe" gives "C:/Game/bin". If the name cannot
  // be had or holds no backslash, the working folder stays as it was.
  const size_t uiCut = kPath.rfind(L'\\');
  if (uiCut == std::wstring::npos) return;
  std::string kFolder = MB(kPath.substr(0, uiCut));
  for (char& c : kFolder) c = c == '\\' ? '/' : c;
  if (::chdir(kFolder.c_str()) != 0) std::perror("chdir");
}

void RegisterMainWindowClass(HINSTANCE hInstance) {
  win32::WNDCLASSEXW kClass;
  kClass.style = kClassStyle;
  kClass.lpfnWndProc = &NiAppWindow::MainWindowProc;
  kClass.hInstance = hInstance;
  kClass.hIcon = 107;
  kClass.lpszClassName = kWindowClassName;
  win32::RegisterClassExW(kClass);
  QdChatWindow::RegisterWindowClass(hInstance, kClass);
}

}  // namespace

// The packs read their entry heads in the encoded form from the first one
// on.
NiApplication* NiApplication::Create() {
  Kt::g_bDataPackSHA256 = true;
  Kt::g_bDataPackNewHeader = true;
  // A failed allocation gives null instead of an exception, which Run checks for.
  return new (std::nothrow) QdOskavel;
}

ClientEntry::Size ClientEntry::ChooseWindowSize(const Size& kDesktop) {
  Size kSize{kLayoutWidth, kLayoutHeight};
  TiXmlDocument kDocument;
  if (!Kt::LoadXmlFile(L"./Config.xml", kDocument)) return kDesktop;
  // A readable file without a CONFIG element keeps the layout size; the desktop size is for a file
  // that fails to load.
  const TiXmlNode* pkConfig = kDocument.FirstChild("CONFIG");
  for (const TiXmlNode* pkGroup = pkConfig ? pkConfig->FirstChild() : nullptr; pkGroup;
       pkGroup = pkGroup->NextSibling()) {
    if (std::strcmp(pkGroup->Value(), "GAME") != 0) continue;
    for (const TiXmlElement* pkEntry = pkGroup->FirstChildElement(); pkEntry; pkEntry = pkEntry->NextSiblingElement()) {
      const char* pcName = pkEntry->Attribute("NAME");
      if (!pcName) continue;
      int iValue = 0;
      // A missing or non-numeric VALUE reads as 0, so BORDERLESS then stays off.
      if (pkEntry->QueryIntAttribute("VALUE", &iValue) != TIXML_SUCCESS) iValue = 0;
      if (std::strcmp(pcName, "BORDERLESS") == 0 && iValue == 1) {
        kSize = kDesktop;
        // Leaves this group alone, so resolution entries after BORDERLESS in it are not read. The
        // outer loop goes on, and a later GAME group can still change the size.
        break;
      }
      if (std::strcmp(pcName, "RESOLUTION_WIDTH") == 0) kSize.iWidth = iValue;
      if (std::strcmp(pcName, "RESOLUTION_HEIGHT") == 0) kSize.iHeight = iValue;
    }
  }
  return kSize;
}

void ClientEntry::ApplyWindowSize(const Size& kSize) {
  QdOskavel::SetClientSize(kSize.iWidth, kSize.iHeight);
  XUI::CXUI_Globals& kGlobals = XUI::Globals();
  // The flag is cleared for other sizes but not set here; at 1024 x 768 it keeps its value.
  if (kSize.iWidth != kLayoutWidth || kSize.iHeight != kLayoutHeight) kGlobals.fixedResolution = false;
  kGlobals.screenSize = POINT2{kSize.iWidth, kSize.iHeight};
  // A 1920 x 1080 window gives the offset 896, 312.
  XUI::CXUI_Manager::Instance().RelocateForScreen(POINT2{kSize.iWidth - kLayoutWidth, kSize.iHeight - kLayoutHeight});
}

std::string ClientEntry::CommandLineText(const std::wstring& kCommandLine) {
  if (!kCommandLine.empty()) return MB(kCommandLine);
  std::unique_ptr<NiFile> spFile(NiFile::GetFile("./cmdline.txt", NiFile::READ_ONLY, kCommandFileBuffer));
  if (!spFile) return std::string();
  std::string kText;
  char c = 0;
  // Reading ends at 1023 bytes, at a zero byte or when no further byte comes. A "\r\n" pair
  // becomes two blanks.
  while (kText.size() < kCommandFileLimit && spFile->ReadArray(&c, 1) == 1) {
    if (c == 0) break;
    kText += c == '\r' || c == '\n' ? ' ' : c;
  }
  return kText;
}

void ClientEntry::AddRendererLibrary() {
  // Removing first keeps a repeated call from registering the pair twice.
  RemoveRendererLibrary();
  NiStaticDataManager::AddLibrary(&NiD3DUtility::StartShaderSystem, &NiD3DUtility::StopShaderSystem);
}

void ClientEntry::StartEngine() {
  // The library is added before Init so that the engine's start-up finds it; StopEngine goes the
  // other way round and removes it after Shutdown.
  AddRendererLibrary();
  NiStaticDataManager::Init();
}

void ClientEntry::StopEngine() {
  NiStaticDataManager::Shutdown();
  RemoveRendererLibrary();
}

void ClientEntry::RemoveRendererLibrary() {
  NiStaticDataManager::RemoveLibrary(&NiD3DUtility::StartShaderSystem, &NiD3DUtility::StopShaderSystem);
}

std::string ClientEntry::LeakReport(uint32_t uiInitial, uint32_t uiFinal) {
  char acCounts[256];
  std::snprintf(acCounts, sizeof acCounts, "\nDeduduru NiRefObject counts:  initial = %u, final = %u. ", uiInitial, uiFinal);
  std::string kReport = acCounts;
  // The counts are unsigned, so the difference is taken only when the final one is larger: 10 and
  // 13 report 3 objects. ConsoleMilestones looks for the wording of both outcomes, so a changed
  // text must be changed there too.
  if (uiFinal > uiInitial) {
    char acLeak[128];
    std::snprintf(acLeak, sizeof acLeak, "Application is leaking %u objects\n\n", uiFinal - uiInitial);
    kReport += acLeak;
  } else {
    kReport += "Application has no object leaks.\n\n";
  }
  return kReport;
}

int ClientEntry::Run(HINSTANCE hInstance, const std::wstring& kCommandLine, int iShowMode,
                     const RunSettings& kSettings) {
  // Counted before the engine starts, so objects that its start-up makes and its shut-down leaves
  // behind show up as leaks.
  const uint32_t uiInitial = NiRefObject::GetLiveObjectCount();
  if (kSettings.bOwnsEngine) StartEngine();
  // Must come before the size and the command line are read, because "./Config.xml" and
  // "./cmdline.txt" are opened relative to the working folder.
  if (kSettings.bUseProgramFolder) EnterProgramFolder();
  const Size kDesktop{win32::GetSystemMetrics(win32::SM_CXSCREEN), win32::GetSystemMetrics(win32::SM_CYSCREEN)};
  ApplyWindowSize(ChooseWindowSize(kDesktop));
  // The command-line object is read by other parts and logged: it keeps no
  // secret. The login settings take them from the line itself.
  NiAppCommandLine::CreateFromText(RedactLoginSecrets(CommandLineText(kCommandLine)).c_str());
  // COM for the main thread, for the whole process: never uninitialised.
  CoInitialize(nullptr);
  QdLoginSettings::Instance().ReadCommandLine(kCommandLine);
  // The cast holds because Create in this file makes a QdOskavel.
  auto* pkApp = static_cast<QdOskavel*>(NiApplication::Create());
  if (!pkApp) {
    NiAppMessageBox("Unable to create application", "Deduduru Application", 0);
    // This early way out repeats the end of the normal path: the credentials are wiped and an
    // owned engine is stopped.
    QdCredentials::Instance().Wipe();
    if (kSettings.bOwnsEngine) StopEngine();
    return 0;
  }
  QdLauncherArgs::Instance().ReadCommandLine(kCommandLine);
  NiApplication::SetInstanceHandle(hInstance);
  pkApp->ApplyCommandLineSwitches();
  pkApp->SetFrameLimit(kSettings.uiFrameLimit);
  QdOption::Instance().SetFileWritable(kSettings.bSavesOptions);
  if (kSettings.pfnJoinParts) kSettings.pfnJoinParts();
  // The window class has to be registered before a window of that class can be created.
  RegisterMainWindowClass(hInstance);
  pkApp->GetAppWindow()->CreateMainWindow(iShowMode, nullptr);
  win32::ShowWindow(pkApp->GetWindowReference(), iShowMode);
  win32::UpdateWindow(pkApp->GetWindowReference());
  // A failed Initialize skips the main loop, but Terminate and the rest of the teardown run either
  // way.
  if (pkApp->Initialize()) pkApp->MainLoop();
  pkApp->Terminate();
  delete pkApp;
  // The gauges outlive the actors, which let theirs go with the worlds.
  QdEnergyGaugeMan::Instance().DestroyAll();
  QdCredentials::Instance().Wipe();
  if (kSettings.bOwnsEngine) StopEngine();
  // The final count is taken after the application is deleted and an owned engine has stopped, so
  // objects they released no longer count.
  win32::DebugOutput::WriteNarrow(LeakReport(uiInitial, NiRefObject::GetLiveObjectCount()));
  return 0;
}
