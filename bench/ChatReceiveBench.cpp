// 1,000 received chat lines (50004, mode 2) through RecvChat, the router and
// the chat output's list of 30 items, against appending the same composed
// texts to that list directly, in the same run; the "ratio" counter is the
// cost of reading, composing and routing a line over the list work alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "bench/BenchRatio.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/script/QdTextLookup.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_HotKeyModifier.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/manager/CXUI_MediaPlayer_Base.h"
#include "xui/manager/CXUI_Renderer_Base.h"
#include "xui/manager/CXUI_Resource_Manager_Base.h"
#include "xui/manager/CXUI_TextTable_Base.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// Each benchmark builds its own ChatBenchScene, which opens the chat windows and routes mode 2
// lines into the list LST_ALL. The append run sends one line through RecvChat to learn the
// composed text, then repeats the list work by hand. The receive run sends the whole packet each
// time. Filters, g_pkTT and the window library's globals are shared by the process, so a scene
// sets them up and its destructor puts them back.
constexpr int kLines = 1000;
constexpr uint8_t kNormalMode = 2;

// Hands out handles without loading anything. Counting up from 101 keeps them distinct and
// non-zero, and a release sets the caller's handle to 0.
class BenchResources : public XUI::CXUI_Resource_Manager_Base {
 public:
  bool VPrepareResource(const std::wstring&) override { return true; }
  XUI::ResourceHandle VCreateResource(const std::wstring&) override { return ++m_kNext; }
  XUI::ResourceHandle VCreateIconResource(const XUI::SIconRect&) override { return ++m_kNext; }
  bool VReleaseResource(XUI::ResourceHandle& kHandle) override {
    kHandle = 0;
    return true;
  }
  XUI::ResourceHandle VCreateOffscreen(POINT2, int32_t, uint32_t, float) override { return ++m_kNext; }
  bool VReleaseIconResource(XUI::ResourceHandle& kHandle) override {
    kHandle = 0;
    return true;
  }

 private:
  XUI::ResourceHandle m_kNext = 100;
};

// Reports success without drawing, so neither benchmark's time contains rendering.
class BenchRenderer : public XUI::CXUI_Renderer_Base {
 public:
  bool VRenderText(const XUI::STextDrawRecord&) override { return true; }
  bool VRenderSprite(XUI::ResourceHandle&, int32_t&, const XUI::SDrawRecord&, bool) override { return true; }
  bool VRenderOffscreen(void*&) override { return true; }
};

class BenchMedia : public XUI::CXUI_MediaPlayer_Base {
 public:
  bool VPlayByPath(const std::wstring&) override { return true; }
  bool VPlayByID(const std::wstring&) override { return true; }
};

class BenchTexts : public XUI::CXUI_TextTable_Base {
 public:
  std::wstring VText(int32_t) override { return L""; }
};

bool NoScript(const std::string&, XUI::CXUI_Wnd*) { return false; }

// Both lists build their rows from LOG_ITEM. They also share the ID LST_ALL, so the scene looks
// its list up inside ChatOut.
constexpr const char* kChatLayout = R"(<XUI>
  <FORM ID="LOG_ITEM" W="300" H="12"><FORM ID="FRM_ID_RECT" W="60" H="12"/></FORM>
  <FORM ID="ChatOut" X="40" Y="240" W="300" H="200">
    <FORM ID="CHAT_BG" W="300" H="200"/>
    <LIST ID="LST_ALL" W="300" H="150" ELEMENT_ID="LOG_ITEM"/>
  </FORM>
  <FORM ID="SysChatOut" X="10" Y="100" W="300" H="100">
    <LIST ID="LST_ALL" W="300" H="100" ELEMENT_ID="LOG_ITEM"/>
  </FORM>
</XUI>)";

// The chat outputs open on a window library of do-nothing back-ends, the
// normal chat filtered into the output's list (after the chat manager is
// made: making one empties the filters).
struct ChatBenchScene {
  // Each step depends on the one before: Init, then the layout, then the windows, then the list. A
  // failure leaves m_bReady false, which the benchmarks must check before they use m_pkList.
  ChatBenchScene() {
    XUI::tagXUIInitDesc kDesc;
    kDesc.resourceManager = &m_kResources;
    kDesc.renderer = &m_kRenderer;
    kDesc.mediaPlayer = &m_kMedia;
    kDesc.hotKeyModifier = &m_kModifiers;
    kDesc.textTable = &m_kTexts;
    kDesc.scriptHook = &NoScript;
    // The address of a plain int stands for the window and the instance; it only gives the library
    // non-null pointers.
    kDesc.gameWindow = &m_iWindow;
    kDesc.instance = &m_iWindow;
    m_bReady = m_spManager->Init(kDesc, false) && m_spManager->Reader().ParseText(kChatLayout);
    if (!m_bReady) return;
    XUI::CXUI_Wnd* pkOut = m_spManager->Activate(L"ChatOut", false, L"");
    m_bReady = pkOut != nullptr && m_spManager->Activate(L"SysChatOut", false, L"") != nullptr;
    // A missing control or one of another type gives null, which the next line turns into "not
    // ready".
    if (m_bReady) m_pkList = dynamic_cast<XUI::CXUI_List*>(pkOut->GetControl(L"LST_ALL"));
    m_bReady = m_pkList != nullptr;
    m_kLabels.SetText(400108, L"Normal");
    g_pkTT = &m_kLabels;
    QdChatMgrUtil::ChatFilterClear();
    QdChatMgrUtil::ChatFilterAdd(1, kNormalMode, L"LST_ALL");
  }
  // Removes what outlives the scene: the filters and the pointer to m_kLabels, which would
  // otherwise dangle. The manager goes while the back-ends it was given still exist, and before
  // the globals are replaced with fresh ones.
  ~ChatBenchScene() {
    QdChatMgrUtil::ChatFilterClear();
    g_pkTT = nullptr;
    m_spManager.reset();
    XUI::Globals() = XUI::CXUI_Globals();
  }

  BenchResources m_kResources;
  BenchRenderer m_kRenderer;
  BenchMedia m_kMedia;
  BenchTexts m_kTexts;
  XUI::CXUI_HotKeyModifier m_kModifiers;
  int m_iWindow = 0;
  // Made by its initialiser, so it exists before m_kChat and before the constructor body calls
  // Init.
  std::unique_ptr<XUI::CXUI_Manager> m_spManager = std::make_unique<XUI::CXUI_Manager>();
  QdTextLookup m_kLabels;
  QdChatMgrClient m_kChat;
  XUI::CXUI_List* m_pkList = nullptr;
  bool m_bReady = false;
};

// The body of one received line: mode 2, the sender bob (GUID 11..11), the
// text, white, no links.
Kt::Stream ReceivedLine() {
  // The pushed type sets the field's size, so the numbers are given exact types and the texts are
  // wrapped as wstring rather than pushed as pointers to literals.
  Kt::Stream kLine;
  kLine.Push(kNormalMode);
  kLine.Push(Kt::GUID(L"11111111-1111-1111-1111-111111111111"));
  kLine.Push(std::wstring(L"bob"));
  kLine.Push(std::wstring(L"shall we hunt the slime by the river?"));
  kLine.Push(uint32_t{0xFFFFFFFF});
  kLine.Push(uint32_t{0});
  return kLine;
}

void BM_ChatAppendComposed(benchmark::State& kState) {
  ChatBenchScene kScene;
  Kt::Stream kFirst = ReceivedLine();
  // Taking one real line proves the route works and leaves exactly one item to read the text from.
  if (!kScene.m_bReady || !kScene.m_kChat.RecvChat(kFirst) || kScene.m_pkList->VGetItemCount() != 1) {
    kState.SkipWithError("the chat output did not take the line");
    return;
  }
  // Kept as a copy, because the loop below soon deletes the item it came from.
  const std::wstring kComposed = kScene.m_pkList->FirstItem()->pWnd->Text();
  bench::LoopTimer kTimer;
  for (auto _ : kState) {
    for (int i = 0; i < kLines; ++i) {
      XUI::tagListItem* pkItem = kScene.m_pkList->AddItem(kComposed, kNormalMode);
      pkItem->pWnd->VSetText(kComposed);
      // Trims from the front after each append. The list starts with one item, so with a limit of
      // 30 the thirtieth append makes 31 and removes the first; from then on each append costs one
      // removal.
      while (kScene.m_pkList->VGetItemCount() > QdChatMgrClient::LOG_LIST_LIMIT)
        kScene.m_pkList->DeleteItem(kScene.m_pkList->FirstItem());
    }
  }
  // ReportRatio looks this exact name up; with another spelling it would find no baseline and
  // print no ratio.
  bench::RecordBaseline("BM_ChatAppendComposed", kState, kTimer);
}
BENCHMARK(BM_ChatAppendComposed)->Unit(benchmark::kMillisecond);

void BM_ChatReceiveRouted(benchmark::State& kState) {
  ChatBenchScene kScene;
  const Kt::Stream kLine = ReceivedLine();
  if (!kScene.m_bReady) {
    kState.SkipWithError("the chat outputs did not open");
    return;
  }
  bench::LoopTimer kTimer;
  for (auto _ : kState) {
    for (int i = 0; i < kLines; ++i) {
      // A new copy for each line, so that every call starts from a complete, unread body. The
      // copying is part of the measured time.
      Kt::Stream kPacket = kLine;
      kScene.m_kChat.RecvChat(kPacket);
    }
  }
  // A thousand lines are far more than the limit, so a working route ends with a full, trimmed
  // list. Any other count means that the lines did not arrive or were not trimmed.
  if (kScene.m_pkList->VGetItemCount() != QdChatMgrClient::LOG_LIST_LIMIT)
    kState.SkipWithError("the chat output's list does not hold its limit");
  bench::ReportRatio("BM_ChatAppendComposed", kState, kTimer);
}
BENCHMARK(BM_ChatReceiveRouted)->Unit(benchmark::kMillisecond);

}  // namespace
