/*
 * Creates the native chat window, loads its skin and keeps the text lines of its tabs in step with
 * their list boxes. A tab owns its lines, while a list box entry only carries a raw pointer to
 * one, so entries and lines must stand in the same order. RegisterWindowClass has to run before
 * CreateChatWindow. Lines are kept even while a tab has no list box; Rebuild lays them out again
 * and fills the box from them.
 */
#include "client/features/chat/QdChatWindow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/files/QdDataPackManager.h"
#include "base/text/TextConvert.h"
#include "client/app/GameTitle.h"
#include "client/app/QdClientSwitches.h"
#include "engine/system/NiLogger.h"
#include "platform/win32/User32.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr wchar_t kClassName[] = L"ChatWindow";
// Taken off a tab's width to get the wrapping width: a tab 250 wide wraps at 218.
constexpr int32_t kWrapMargin = 32;
constexpr win32::COLORREF kMagenta = 0x00FF00FF;

HINSTANCE g_hInstance = nullptr;
bool g_bClassRegistered = false;

struct SkinFile {
  const char* pcName;
  int32_t iColumns;
  int32_t iRows;
};

// Entry i is loaded into m_akSkin[i], so the order must match the Skin enumeration; moving one
// without the other puts pictures on the wrong parts.
constexpr SkinFile kSkinFiles[QdChatWindow::SKIN_COUNT] = {
    {"Box_LR.bmp", 2, 1},   {"Box_TB.bmp", 1, 2},  {"box_CN.bmp", 2, 2},    {"Tab_LR.bmp", 2, 1},
    {"Tab_Body.bmp", 1, 1}, {"LineBg.bmp", 1, 1},  {"TopBG.bmp", 1, 1},     {"CheckB.bmp", 2, 1},
    {"B01.bmp", 2, 2},      {"B02.bmp", 2, 2},     {"CloseB.bmp", 2, 2},    {"Box_Body.bmp", 1, 1},
    {"chatBg.bmp", 1, 1},   {"chatBg2.bmp", 1, 1}, {"chatBg3.bmp", 1, 1}};

// The in-game chat output's lists by tab; tabs 5 and 6 have none.
const wchar_t* const kChatOutLists[] = {L"LIST_CHAT_NORMAL", L"LIST_CHAT_GUILD", L"LIST_CHAT_PARTY",
                                        L"LIST_CHAT_TRADE", L"LIST_CHAT_SYSTEM"};

void LoadSkinBitmap(CHBitmap& kBitmap, const SkinFile& kFile) {
  if (ClientSwitches().bUsePack && ClientSwitches().bUseExtraPack) {
    std::vector<uint8_t> kBytes;
    const std::string kName = std::string("./chat/") + kFile.pcName;
    // A file the pack lacks leaves the bitmap empty, as a refused one does.
    if (!Kt::QdDataPackManager::LoadFile(L"../data/6_ui.dat", UNI(kName), kBytes, true)) kBytes.clear();
    kBitmap.LoadFromMemory(kBytes, kFile.iColumns, kFile.iRows);
    return;
  }
  kBitmap.LoadFromFile((std::string("..\\Data\\6_UI\\chat\\") + kFile.pcName).c_str(), kFile.iColumns, kFile.iRows);
}

}  // namespace

QdChatWindow::stChatLine::~stChatLine() { win32::DeleteObject(cachedBitmap); }

void QdChatWindow::stChatLine::LayOut(int32_t iWrapWidth) {
  rendered = std::make_unique<Qd2DString>(text, true, true, iWrapWidth, true);
  const POINT2 kSize = rendered->GetSize();
  textWidth = kSize.x;
  textHeight = kSize.y;
  // The cached picture belongs to the former layout, so it is dropped here; the destructor frees
  // the last one.
  win32::DeleteObject(cachedBitmap);
  cachedBitmap = nullptr;
}

void QdChatWindow::stChatTab::Rebuild() {
  if (listBox) win32::SendMessageW(listBox, win32::LB_RESETCONTENT, 0, 0);
  for (auto& spLine : lines) {
    spLine->LayOut(width - kWrapMargin);
    if (listBox)
      win32::SendMessageW(listBox, win32::LB_ADDSTRING, 0, reinterpret_cast<win32::LPARAM>(spLine.get()));
  }
  // Putting the caret on the last entry scrolls the newest line into view.
  if (listBox && !lines.empty())
    win32::SendMessageW(listBox, win32::LB_SETCARETINDEX, lines.size() - 1, 0);
}

void QdChatWindow::stChatTab::Clear() {
  // The entries go first, since they point at the lines freed next.
  if (listBox) win32::SendMessageW(listBox, win32::LB_RESETCONTENT, 0, 0);
  lines.clear();
}

QdChatWindow& QdChatWindow::Instance() {
  static QdChatWindow s_kWindow;
  return s_kWindow;
}

QdChatWindow* QdChatWindow::FromWindow(HWND hWnd) {
  return reinterpret_cast<QdChatWindow*>(win32::GetWindowLongPtrW(hWnd, win32::GWLP_USERDATA));
}

QdChatWindow::~QdChatWindow() {
  TerminateWindow();
}

void QdChatWindow::RegisterWindowClass(HINSTANCE hInstance, const win32::WNDCLASSEXW& kMainClass) {
  g_hInstance = hInstance;
  // Whatever is not set below is taken over from the main window's class.
  win32::WNDCLASSEXW kClass = kMainClass;
  kClass.lpszClassName = kClassName;
  kClass.lpfnWndProc = &QdChatWindow::ChatWindowProc;
  kClass.hCursor = static_cast<uint32_t>(win32::IDC_ARROW);
  kClass.hbrBackground = win32::WHITE_BRUSH;
  win32::RegisterClassExW(kClass);
  g_bClassRegistered = true;
}

bool QdChatWindow::IsTab(int32_t iTab, const char* pcCaller) const {
  if (iTab >= 0 && iTab < CTT_MAX_WINDOW_TAB) return true;
  NiLogger(16, "[ASSERT](%s-%d) iTab>=0 && iTab<CTT_MAX_WINDOW_TAB\n", pcCaller, __LINE__);
  return false;
}

void QdChatWindow::LoadSkin() {
  for (int32_t i = 0; i < SKIN_COUNT; ++i) LoadSkinBitmap(m_akSkin[i], kSkinFiles[i]);
}

// Does nothing before the class is registered or while a window is open. The window takes the
// parent's right edge, top and height: a parent from (100, 50) to (1124, 818) puts it at (1124,
// 50), 250 wide and 768 high.
void QdChatWindow::CreateChatWindow(HWND hParent) {
  if (!g_bClassRegistered || m_hWindow != nullptr) return;
  LoadSkin();
  win32::RECT kParent;
  win32::GetWindowRect(hParent, &kParent);
  m_iWidth = MIN_SIZE;
  m_iHeight = kParent.bottom - kParent.top;
  m_hParent = hParent;
  const std::wstring kTitle = UNI(GetGameTitle()) + L" Chatting Extension";
  // The result is not used: m_hWindow has to be set while the window is being created, through the
  // object passed as the last argument, and the check below relies on that.
  win32::CreateWindowExW(win32::WS_EX_LAYERED, kClassName, kTitle,
                         win32::WS_POPUP | win32::WS_VISIBLE | win32::WS_CLIPCHILDREN, kParent.right, kParent.top,
                         m_iWidth, m_iHeight, hParent, 0, g_hInstance, this);
  if (m_hWindow == nullptr) return;
  m_uiArrowCursor = win32::LoadCursorW(nullptr, win32::IDC_ARROW);
  m_uiWestEastCursor = win32::LoadCursorW(nullptr, win32::IDC_SIZEWE);
  m_uiNorthSouthCursor = win32::LoadCursorW(nullptr, win32::IDC_SIZENS);
  win32::SetLayeredWindowAttributes(m_hWindow, kMagenta, 255, win32::LWA_COLORKEY | win32::LWA_ALPHA);
  // Creating a visible window can take the keyboard focus, so it is handed back to the parent.
  win32::SetFocus(hParent);
}

void QdChatWindow::FollowNewestLines(stChatTab& kTab) {
  int32_t iSum = 0;
  int32_t iIndex = static_cast<int32_t>(kTab.lines.size());
  for (auto it = kTab.lines.rbegin(); it != kTab.lines.rend(); ++it) {
    --iIndex;
    iSum += (*it)->textHeight;
    // Counts back from the newest line until one no longer fits, then puts the line after it on
    // top. With a height of 100 and five lines of 30, the sum reaches 120 at index 1, so index 2
    // becomes the top. If all fit, the scroll position is left alone.
    if (iSum > kTab.height) {
      win32::SendMessageW(kTab.listBox, win32::LB_SETTOPINDEX, static_cast<win32::WPARAM>(iIndex + 1), 0);
      return;
    }
  }
}

void QdChatWindow::AddNewString(int32_t iTab, const XUI::CXUI_Style_String& kText, bool bSkipDuplicate) {
  if (!IsTab(iTab, "QdChatWindow::AddNewString")) return;
  stChatTab& kTab = m_akTabs[iTab];
  // Only the last line is compared, so the same text is accepted again once another line lies
  // between.
  if (bSkipDuplicate && !kTab.lines.empty() && kTab.lines.back()->text == kText) return;
  auto spLine = std::make_unique<stChatLine>();
  spLine->text = kText;
  spLine->LayOut(kTab.width - kWrapMargin);
  stChatLine* pkLine = spLine.get();
  kTab.lines.push_back(std::move(spLine));
  if (kTab.listBox) win32::SendMessageW(kTab.listBox, win32::LB_ADDSTRING, 0, reinterpret_cast<win32::LPARAM>(pkLine));
  if (kTab.lines.size() > LINE_LIMIT) {
    // Entry 0 and the front of the list are the same oldest line; the entry goes before the line
    // it points to is freed.
    if (kTab.listBox) win32::SendMessageW(kTab.listBox, win32::LB_DELETESTRING, 0, 0);
    kTab.lines.pop_front();
  }
  FollowNewestLines(kTab);
}

void QdChatWindow::ClearText(int32_t iTab) {
  if (!IsTab(iTab, "QdChatWindow::ClearText")) return;
  m_akTabs[iTab].Clear();
}

void QdChatWindow::GetTextFromChatUI(int32_t iTab) {
  if (!IsTab(iTab, "QdChatWindow::GetTextFromChatUI")) return;
  stChatTab& kTab = m_akTabs[iTab];
  // Cleared before the checks, so a tab without an in-game list, or without that window active,
  // ends up empty.
  kTab.Clear();
  if (iTab >= static_cast<int32_t>(sizeof kChatOutLists / sizeof kChatOutLists[0])) return;
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkChatOut = pkManager != nullptr ? pkManager->FindActive(L"ChatOut") : nullptr;
  if (pkChatOut == nullptr) return;
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkChatOut->GetControl(kChatOutLists[iTab]));
  if (pkList == nullptr) return;
  for (int32_t i = 0; i < pkList->VGetItemCount(); ++i) {
    const XUI::tagListItem* pkItem = pkList->VGetItemAt(i);
    if (pkItem == nullptr || pkItem->pWnd == nullptr) continue;
    auto spLine = std::make_unique<stChatLine>();
    spLine->text = pkItem->pWnd->StyleText();
    kTab.lines.push_back(std::move(spLine));
  }
  // Laid out once, at the tab's width.
  kTab.Rebuild();
}

void QdChatWindow::SetInputText(const std::wstring& kText, win32::COLORREF uiColour) {
  if (m_hInput == nullptr) return;
  m_uiInputColour = uiColour;
  win32::HDC hDC = win32::CreateCompatibleDC(nullptr);
  // The colour message is sent by hand, after the colour is stored and with a throwaway context,
  // so the window handles it before the new text arrives.
  win32::SendMessageW(m_hWindow, win32::WM_CTLCOLOREDIT, reinterpret_cast<win32::WPARAM>(hDC),
                      reinterpret_cast<win32::LPARAM>(m_hInput));
  win32::DeleteDC(hDC);
  win32::SetWindowTextW(m_hInput, kText);
  FocusInput();
}

bool QdChatWindow::FocusInput() {
  win32::SetFocus(m_hInput);
  // The End key moves the caret behind the text, as setting the text leaves it at the start.
  win32::SendMessageW(m_hInput, win32::WM_KEYDOWN, win32::VK_END, 0);
  return true;
}

void QdChatWindow::ReleaseGdiObjects() {
  win32::DeleteObject(m_hTabFont);
  win32::DeleteObject(m_hInputFont);
  win32::DeleteObject(m_hInputBrush);
  m_hTabFont = m_hInputFont = nullptr;
  m_hInputBrush = nullptr;
}

void QdChatWindow::TerminateWindow() {
  for (stChatTab& kTab : m_akTabs) kTab.lines.clear();
  if (m_hWindow != nullptr) win32::DestroyWindow(m_hWindow);
  m_hWindow = nullptr;
  // The fonts and the brush must outlive the controls that use them, so they go after the window
  // is destroyed.
  ReleaseGdiObjects();
}
