#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dshow/DShow.h"
#include "platform/dshow/DShowMachine.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"

TEST(DShowTest, AGraphPlaysARegisteredMovieOnTheTestsClock) {
  win32::WindowManager::Get().Reset();
  DShowMachine& kMachine = DShowMachine::Get();
  kMachine.Reset();
  kMachine.AddMovie(L"intro.avi", 10.0);
  IGraphBuilder* pkGraph = nullptr;
  EXPECT_EQ(CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IGraphBuilder,
                             reinterpret_cast<void**>(&pkGraph)),
            CO_E_NOTINITIALIZED);
  ASSERT_EQ(CoInitialize(nullptr), S_OK);
  ASSERT_EQ(CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IGraphBuilder,
                             reinterpret_cast<void**>(&pkGraph)),
            S_OK);
  EXPECT_EQ(kMachine.m_iLiveGraphs, 1);
  IMediaControl* pkControl = nullptr;
  IMediaEvent* pkEvent = nullptr;
  IMediaSeeking* pkSeeking = nullptr;
  ASSERT_EQ(pkGraph->QueryInterface(IID_IMediaControl, reinterpret_cast<void**>(&pkControl)), S_OK);
  ASSERT_EQ(pkGraph->QueryInterface(IID_IMediaEvent, reinterpret_cast<void**>(&pkEvent)), S_OK);
  ASSERT_EQ(pkGraph->QueryInterface(IID_IMediaSeeking, reinterpret_cast<void**>(&pkSeeking)), S_OK);
  kMachine.m_kFailedQueries.insert(IID_IBasicAudio);
  IBasicAudio* pkAudio = nullptr;
  EXPECT_EQ(pkGraph->QueryInterface(IID_IBasicAudio, reinterpret_cast<void**>(&pkAudio)), E_NOINTERFACE);
  EXPECT_EQ(pkControl->Run(), E_FAIL);  // nothing rendered
  EXPECT_EQ(pkGraph->RenderFile(L"other.avi", nullptr), VFW_E_NOT_FOUND);
  ASSERT_EQ(pkGraph->RenderFile(L"intro.avi", nullptr), S_OK);
  ASSERT_NE(kMachine.m_kLast.hVideoWindow, nullptr);
  EXPECT_EQ(win32::GetWindowTextW(kMachine.m_kLast.hVideoWindow), L"ActiveMovie Window");

  REFERENCE_TIME llStart = 20000000, llStop = 50000000;
  ASSERT_EQ(pkSeeking->SetPositions(&llStart, AM_SEEKING_AbsolutePositioning, &llStop, AM_SEEKING_AbsolutePositioning),
            S_OK);
  ASSERT_EQ(pkControl->Run(), S_OK);
  int32_t iCode = 0;
  LONG_PTR lParam1 = 0, lParam2 = 0;
  EXPECT_EQ(pkEvent->GetEvent(&iCode, &lParam1, &lParam2, 0), E_ABORT);
  kMachine.AdvanceMs(2999);
  EXPECT_EQ(pkEvent->GetEvent(&iCode, &lParam1, &lParam2, 0), E_ABORT);
  kMachine.AdvanceMs(1);
  ASSERT_EQ(pkEvent->GetEvent(&iCode, &lParam1, &lParam2, 0), S_OK);
  EXPECT_EQ(iCode, EC_COMPLETE);
  EXPECT_EQ(kMachine.m_iOutstandingEventParams, 1);
  pkEvent->FreeEventParams(iCode, lParam1, lParam2);
  kMachine.AdvanceMs(1000);
  EXPECT_EQ(pkEvent->GetEvent(&iCode, &lParam1, &lParam2, 0), E_ABORT);  // once
  REFERENCE_TIME llNow = 0;
  pkSeeking->GetCurrentPosition(&llNow);
  EXPECT_EQ(llNow, llStop);

  for (IUnknown* pkInterface : std::initializer_list<IUnknown*>{pkControl, pkEvent, pkSeeking, pkGraph})
    pkInterface->Release();
  EXPECT_EQ(kMachine.m_iLiveGraphs, 0);
  CoUninitialize();
  EXPECT_EQ(kMachine.m_iComInitialized, 0);
  kMachine.Reset();
}

TEST(DShowTest, TheWindowFunctionsOfTheVideoWindowWork) {
  win32::WindowManager::Get().Reset();
  win32::WNDCLASSEXW kClass;
  kClass.lpszClassName = L"Plain";
  kClass.lpfnWndProc = &win32::DefWindowProcW;
  win32::RegisterClassExW(kClass);
  HWND hOwner = win32::CreateWindowExW(0, L"Plain", L"Owner", 0, 0, 0, 100, 100, nullptr, 0, nullptr, nullptr);
  HWND hFirst =
      win32::CreateWindowExW(0, L"Plain", L"ActiveMovie Window", 0, 0, 0, 10, 10, nullptr, 0, nullptr, nullptr);
  HWND hSecond =
      win32::CreateWindowExW(0, L"Plain", L"ActiveMovie Window", 0, 0, 0, 10, 10, nullptr, 0, nullptr, nullptr);
  EXPECT_EQ(win32::FindWindowExW(nullptr, nullptr, nullptr, L"ActiveMovie Window"), hFirst);
  EXPECT_EQ(win32::FindWindowExW(nullptr, hFirst, nullptr, L"ActiveMovie Window"), hSecond);
  EXPECT_EQ(win32::FindWindowExW(hOwner, nullptr, nullptr, L"ActiveMovie Window"), nullptr);
  EXPECT_EQ(win32::SetParent(hSecond, hOwner), win32::WindowManager::Get().Desktop());
  EXPECT_EQ(win32::GetParent(hSecond), hOwner);
  EXPECT_EQ(win32::FindWindowExW(hOwner, nullptr, L"Plain", nullptr), hSecond);
  EXPECT_EQ(win32::FindWindowExW(hOwner, nullptr, L"Other", nullptr), nullptr);
  EXPECT_TRUE(win32::InvalidateRect(hOwner, nullptr, true));
  EXPECT_FALSE(win32::InvalidateRect(nullptr, nullptr, true));
  win32::WindowManager::Get().Reset();
}

namespace {

template <class Interface>
Interface* Make(REFCLSID rclsid, REFIID riid) {
  Interface* pkMade = nullptr;
  EXPECT_EQ(CoCreateInstance(rclsid, nullptr, CLSCTX_INPROC_SERVER, riid, reinterpret_cast<void**>(&pkMade)), S_OK);
  return pkMade;
}

IPin* FirstPin(IBaseFilter* pkFilter) {
  IEnumPins* pkPins = nullptr;
  IPin* pkPin = nullptr;
  EXPECT_EQ(pkFilter->EnumPins(&pkPins), S_OK);
  EXPECT_EQ(pkPins->Next(1, &pkPin, nullptr), S_OK);
  pkPins->Release();
  return pkPin;
}

}  // namespace

// A source renders only to a VMR-9 already in the graph; the running
// object table keeps the graph alive until its entry is revoked.
TEST(DShowTest, ASourceRendersToTheGraphsRenderersAndTheTableHoldsTheGraph) {
  win32::WindowManager::Get().Reset();
  DShowMachine& kMachine = DShowMachine::Get();
  kMachine.Reset();
  kMachine.AddMovie(L"m.avi", 2.0, 320, 200);
  ASSERT_EQ(CoInitialize(nullptr), S_OK);
  auto* pkGraph = Make<IFilterGraph2>(CLSID_FilterGraph, IID_IFilterGraph2);
  ASSERT_NE(pkGraph, nullptr);
  IBaseFilter* pkSource = nullptr;
  EXPECT_EQ(pkGraph->AddSourceFilter(L"other.avi", L"S", &pkSource), VFW_E_NOT_FOUND);
  ASSERT_EQ(pkGraph->AddSourceFilter(L"m.avi", L"S", &pkSource), S_OK);
  IPin* pkOut = FirstPin(pkSource);
  EXPECT_EQ(pkGraph->RenderEx(pkOut, AM_RENDEREX_RENDERTOEXISTINGRENDERERS, nullptr), VFW_E_CANNOT_RENDER);
  auto* pkVmr = Make<IBaseFilter>(CLSID_VideoMixingRenderer9, IID_IBaseFilter);
  EXPECT_EQ(pkGraph->AddFilter(pkVmr, L"S"), VFW_E_DUPLICATE_NAME);
  ASSERT_EQ(pkGraph->AddFilter(pkVmr, L"VMR9"), S_OK);
  IVMRWindowlessControl9* pkWindowless = nullptr;
  EXPECT_EQ(pkVmr->QueryInterface(IID_IVMRWindowlessControl9, reinterpret_cast<void**>(&pkWindowless)),
            E_NOINTERFACE)
      << "only in the windowless mode";
  ASSERT_EQ(pkGraph->RenderEx(pkOut, AM_RENDEREX_RENDERTOEXISTINGRENDERERS, nullptr), S_OK);
  EXPECT_EQ(kMachine.m_kLast.kFilters, (std::vector<std::wstring>{L"S", L"VMR9", L"Decoder"}));
  IPin* pkPeer = nullptr;
  ASSERT_EQ(pkOut->ConnectedTo(&pkPeer), S_OK);
  PIN_INFO kInfo;
  ASSERT_EQ(pkPeer->QueryPinInfo(&kInfo), S_OK);
  EXPECT_NE(kInfo.pFilter, pkVmr) << "a decoder stands between";
  kInfo.pFilter->Release();
  pkPeer->Release();
  EXPECT_EQ(pkGraph->RemoveFilter(pkSource), S_OK);
  EXPECT_EQ(pkOut->ConnectedTo(&pkPeer), VFW_E_NOT_CONNECTED);
  pkOut->Release();
  pkSource->Release();
  pkVmr->Release();

  IRunningObjectTable* pkTable = nullptr;
  IMoniker* pkName = nullptr;
  ASSERT_EQ(GetRunningObjectTable(0, &pkTable), S_OK);
  ASSERT_EQ(CreateItemMoniker(L"!", L"FilterGraph", &pkName), S_OK);
  uint32_t uiCookie = 0;
  ASSERT_EQ(pkTable->Register(0, pkGraph, pkName, &uiCookie), S_OK);
  pkName->Release();
  EXPECT_EQ(kMachine.m_kRunningObjects.at(uiCookie).kName, L"!FilterGraph");
  pkGraph->Release();
  EXPECT_EQ(kMachine.m_iLiveGraphs, 1) << "held by its entry";
  EXPECT_EQ(pkTable->Revoke(uiCookie), S_OK);
  EXPECT_EQ(pkTable->Revoke(uiCookie), E_INVALIDARG);
  EXPECT_EQ(kMachine.m_iLiveGraphs, 0);
  EXPECT_EQ(kMachine.m_iLiveObjects, 0);
  CoUninitialize();

  wchar_t acText[8];
  EXPECT_EQ(AMGetErrorTextW(VFW_E_NOT_FOUND, acText, 8), 7u);
  EXPECT_EQ(std::wstring(acText), L"An obje") << "cut to the buffer";
  EXPECT_EQ(AMGetErrorTextW(E_FAIL, acText, 8), 0u);
  kMachine.Reset();
  win32::WindowManager::Get().Reset();
}
