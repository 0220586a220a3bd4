/*
 * Checks movie decoding and its way through a filter graph to a window. The tests write tiny
 * movies byte by byte, so the expected pixels and times can be worked out by hand. Some ask
 * DShowMovieFile directly for the picture at a time; others build a graph, run it and move the
 * machine's clock forward by milliseconds. A PictureRecorder stands in as the machine's video
 * output and keeps what is drawn, while GetEvent shows when the graph completes. Times on the
 * movie are in units of 100 ns, so a frame at 25 a second lasts 400000.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/dshow/DShow.h"
#include "platform/dshow/DShowMachine.h"
#include "platform/dshow/DShowMovieFile.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"
#include "testing/TempDir.h"

namespace {

// A 4 x 2 YUV4MPEG2 movie of two frames at 25 per second, full-resolution
// chroma, written byte by byte. Frame 0, top row: white (Y 235), black
// (Y 16), mid grey (Y 126), red (Y 81, Cb 90, Cr 240); bottom row black.
// Frame 1 is white throughout.
std::string TwoFrameMovie() {
  // C444 gives each plane one byte per pixel, so a frame of this size is 8 bytes of Y, 8 of Cb and
  // 8 of Cr, in that order.
  std::string kBytes = "YUV4MPEG2 W4 H2 F25:1 Ip A1:1 C444\n";
  kBytes += "FRAME\n";
  kBytes += std::string("\xEB\x10\x7E\x51\x10\x10\x10\x10", 8);  // Y
  // 0x80 is neutral chroma. Only the fourth pixel departs from it, with Cb 0x5A here and Cr 0xF0
  // below, which makes it the red one.
  kBytes += std::string("\x80\x80\x80\x5A\x80\x80\x80\x80", 8);  // Cb
  kBytes += std::string("\x80\x80\x80\xF0\x80\x80\x80\x80", 8);  // Cr
  kBytes += "FRAME\n";
  // Eight times Y 235, then 16 neutral bytes for both chroma planes.
  kBytes += std::string(8, '\xEB') + std::string(16, '\x80');
  return kBytes;
}

// Studio-range BT.601 worked by hand: Y 235 gives 1.164 x 219 = 255;
// Y 126 gives 1.164 x 110 = 128.0; Y 81 with Cr 240 gives red
// 1.164 x 65 + 1.596 x 112 = 254.4, green 75.7 + 0.391 x 38 - 0.813 x 112
// below 0, blue 75.7 - 2.018 x 38 below 0.
constexpr uint32_t kWhite = 0xFFFFFFFFu;
// Pixels are 0xAARRGGBB with full alpha.
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kGrey = 0xFF808080u;

// Compares the four bytes of a pixel one by one and lets each be off by 1, which leaves room for
// rounding in the colour conversion. Comparing the whole numbers would not do, since an error of 1
// in red is 65536 there.
void ExpectNear(uint32_t uiPixel, uint32_t uiWanted) {
  for (int iShift = 0; iShift < 32; iShift += 8) {
    const int iGot = static_cast<int>((uiPixel >> iShift) & 0xFF);
    const int iWant = static_cast<int>((uiWanted >> iShift) & 0xFF);
    EXPECT_LE(std::abs(iGot - iWant), 1) << std::hex << uiPixel << " against " << uiWanted;
  }
}

// The size is asserted before any pixel is read, so the indexes below stay in range. A failed
// ASSERT returns from this helper only; the calling test goes on.
void ExpectFirstFrame(const DShowMovieFile::Picture& kPicture) {
  ASSERT_EQ(kPicture.iWidth, 4);
  ASSERT_EQ(kPicture.iHeight, 2);
  ASSERT_EQ(kPicture.kPixels.size(), 8u);
  EXPECT_EQ(kPicture.kPixels[0], kWhite);
  EXPECT_EQ(kPicture.kPixels[1], kBlack);
  ExpectNear(kPicture.kPixels[2], kGrey);
  // Red works out at 254.4, so 0xFE is wanted and 253 to 255 pass; green and blue are clamped to
  // 0.
  ExpectNear(kPicture.kPixels[3], 0xFFFE0000u);
  for (size_t i = 4; i < 8; ++i) EXPECT_EQ(kPicture.kPixels[i], kBlack) << i;
}

bool AllWhite(const DShowMovieFile::Picture& kPicture) {
  for (uint32_t uiPixel : kPicture.kPixels)
    if (uiPixel != kWhite) return false;
  // The loop alone would accept an empty picture, so the count of 4 x 2 pixels is part of the
  // answer.
  return kPicture.kPixels.size() == 8u;
}

// Creates a COM object and returns it with a reference the caller must release. A failure is
// reported but does not end the test, so callers check the pointer before using it.
template <class Interface>
Interface* MakeMovieObject(REFCLSID rclsid, REFIID riid) {
  Interface* pkObject = nullptr;
  EXPECT_EQ(CoCreateInstance(rclsid, nullptr, CLSCTX_INPROC_SERVER, riid, reinterpret_cast<void**>(&pkObject)), S_OK);
  return pkObject;
}

// The file's source added to the graph and its first pin rendered to the
// graph's renderers; false when a step fails.
bool AddAndRender(IFilterGraph2* pkGraph, const std::string& kFile, IBaseFilter*& pkSource, IPin*& pkOut) {
  // Both results are written straight into the caller's pointers, so after a failure in a later
  // step the caller may already hold a source to release.
  if (pkGraph->AddSourceFilter(vtest::Wide(kFile).c_str(), L"S", &pkSource) != S_OK) return false;
  IEnumPins* pkPins = nullptr;
  if (pkSource->EnumPins(&pkPins) != S_OK) return false;
  // The result is kept in a flag so that the enumerator is released whether or not there was a
  // pin.
  const bool bPin = pkPins->Next(1, &pkOut, nullptr) == S_OK;
  pkPins->Release();
  return bPin && pkGraph->RenderEx(pkOut, AM_RENDEREX_RENDERTOEXISTINGRENDERERS, nullptr) == S_OK;
}

// Returns another interface of the same object. It carries its own reference, which has to be
// released besides the one the caller already holds.
template <class Interface>
Interface* AskGraph(IUnknown* pkGraph, REFIID riid) {
  Interface* pkInterface = nullptr;
  EXPECT_EQ(pkGraph->QueryInterface(riid, reinterpret_cast<void**>(&pkInterface)), S_OK);
  return pkInterface;
}

// One call of the video output. The picture is held by value, so an earlier entry keeps its pixels
// when the movie moves on.
struct Drawn {
  HWND hWindow;
  DShowMovieFile::Picture kPicture;
  win32::RECT kSource, kDestination;
};

// Every picture the video output is handed while it lives.
class PictureRecorder {
 public:
  // The installed function captures this object's address. That is why the class cannot be copied
  // and why the destructor takes the function out again.
  explicit PictureRecorder(DShowMachine& kMachine) : m_kMachine(kMachine) {
    m_kMachine.m_kVideoOutput = [this](HWND hWindow, const DShowMovieFile::Picture& kPicture,
                                       const win32::RECT& kSource, const win32::RECT& kDestination) {
      m_kDrawn.push_back({hWindow, kPicture, kSource, kDestination});
    };
  }
  ~PictureRecorder() { m_kMachine.m_kVideoOutput = nullptr; }
  PictureRecorder(const PictureRecorder&) = delete;
  PictureRecorder& operator=(const PictureRecorder&) = delete;
  // The reference follows the growing list, so a test can take it once and see later pictures.
  // References to single entries do not last, because push_back may move them.
  const std::vector<Drawn>& Pictures() const { return m_kDrawn; }

 private:
  DShowMachine& m_kMachine;
  std::vector<Drawn> m_kDrawn;
};

// The whole first frame of "two.y4m" drawn in the window over the part.
void ExpectFirstFrameDrawn(const Drawn& kDrawn, HWND hWindow, const win32::RECT& kPart) {
  EXPECT_EQ(kDrawn.hWindow, hWindow);
  ExpectFirstFrame(kDrawn.kPicture);
  EXPECT_EQ(kDrawn.kSource.left, 0);
  EXPECT_EQ(kDrawn.kSource.top, 0);
  // The source rectangle is in picture pixels: 4 x 2 is the whole frame.
  EXPECT_EQ(kDrawn.kSource.right, 4);
  EXPECT_EQ(kDrawn.kSource.bottom, 2);
  EXPECT_EQ(kDrawn.kDestination.left, kPart.left);
  EXPECT_EQ(kDrawn.kDestination.top, kPart.top);
  EXPECT_EQ(kDrawn.kDestination.right, kPart.right);
  EXPECT_EQ(kDrawn.kDestination.bottom, kPart.bottom);
}

// The hand-made movies "two.y4m" and "bad.y4m" in a folder of the test, a
// plain main window of 200 x 100, the pictures the video output is handed,
// and COM started.
class DecodedGraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win32::WindowManager::Get().Reset();
    DShowMachine::Get().Reset();
    // The recorder sits in an optional so that it can be installed after the machine's reset and
    // removed in TearDown before the next one.
    m_kRecorder.emplace(DShowMachine::Get());
    vtest::WriteFile(m_kDir / "two.y4m", TwoFrameMovie());
    // The signature is right but no size follows, so the file must be refused by its content and
    // not by its first bytes.
    vtest::WriteFile(m_kDir / "bad.y4m", "YUV4MPEG2 nonsense");
    win32::WNDCLASSEXW kClass;
    kClass.lpszClassName = L"Plain";
    kClass.lpfnWndProc = &win32::DefWindowProcW;
    win32::RegisterClassExW(kClass);
    // With style 0 the tests expect a client area of the full 200 x 100, which is where the
    // destination rectangles below come from.
    m_hMain = win32::CreateWindowExW(0, L"Plain", L"Main", 0, 0, 0, 200, 100, nullptr, 0, nullptr, nullptr);
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
  }
  void TearDown() override {
    CoUninitialize();
    m_kRecorder.reset();
    DShowMachine::Get().Reset();
    win32::WindowManager::Get().Reset();
  }

  vtest::TempDir m_kDir;
  std::optional<PictureRecorder> m_kRecorder;
  HWND m_hMain = nullptr;
};

}  // namespace

// Frame 0 covers 0 to 399999 and frame 1 starts at exactly 400000. Both sides of that border are
// asked for, then a time of 9 seconds, far past the end, and then 0 again, which only works if the
// decoder can go back.
TEST(DShowMovieFileTest, PicturesFollowTheirTimesAndGoingBackRewinds) {
  vtest::TempDir kDir;
  vtest::WriteFile(kDir / "two.y4m", TwoFrameMovie());
  std::unique_ptr<DShowMovieFile> spMovie = DShowMovieFile::Open(kDir / "two.y4m");
  ASSERT_NE(spMovie, nullptr);
  EXPECT_EQ(spMovie->GetWidth(), 4);
  EXPECT_EQ(spMovie->GetHeight(), 2);
  EXPECT_EQ(spMovie->GetLength(), 800000) << "two frames of 40 ms";
  const DShowMovieFile::Picture* pkPicture = spMovie->PictureAt(0);
  ASSERT_NE(pkPicture, nullptr);
  ExpectFirstFrame(*pkPicture);
  pkPicture = spMovie->PictureAt(399999);
  ASSERT_NE(pkPicture, nullptr);
  ExpectFirstFrame(*pkPicture);
  pkPicture = spMovie->PictureAt(400000);
  ASSERT_NE(pkPicture, nullptr);
  EXPECT_TRUE(AllWhite(*pkPicture));
  pkPicture = spMovie->PictureAt(90000000);
  ASSERT_NE(pkPicture, nullptr);
  EXPECT_TRUE(AllWhite(*pkPicture)) << "the last picture stays";
  pkPicture = spMovie->PictureAt(0);
  ASSERT_NE(pkPicture, nullptr);
  ExpectFirstFrame(*pkPicture);
}

TEST(DShowMovieFileTest, FilesWithoutADecodablePictureDoNotOpen) {
  vtest::TempDir kDir;
  // Text without a signature, an empty file, a width of 0 in front of a frame, and a width of 5000
  // in a header that no frame follows.
  const struct {
    const char* pcName;
    std::string kBytes;
  } akCases[] = {
      {"text.avi", "this is not a movie\n"},
      {"empty.y4m", ""},
      {"nowidth.y4m", "YUV4MPEG2 W0 H2 F25:1 C444\nFRAME\n"},
      {"huge.y4m", "YUV4MPEG2 W5000 H2 F25:1 C444\n"},
  };
  for (const auto& kCase : akCases) {
    vtest::WriteFile(kDir / kCase.pcName, kCase.kBytes);
    EXPECT_EQ(DShowMovieFile::Open(kDir / kCase.pcName), nullptr) << kCase.pcName;
  }
  // A file that does not exist gives null as well.
  EXPECT_EQ(DShowMovieFile::Open(kDir / "missing.y4m"), nullptr);
}

// A file the library decodes plays through the graph: its pictures reach
// the windowless VMR-9's window at the graph's clock, stretched over the
// client area, and its end completes the graph.
TEST_F(DecodedGraphTest, ADecodedFileDrawsItsPicturesIntoTheVmrWindowOnTheClock) {
  DShowMachine& kMachine = DShowMachine::Get();
  const std::vector<Drawn>& kDrawn = m_kRecorder->Pictures();
  HWND hWindow = m_hMain;
  auto* pkGraph = MakeMovieObject<IFilterGraph2>(CLSID_FilterGraph, IID_IFilterGraph2);
  auto* pkVmr = MakeMovieObject<IBaseFilter>(CLSID_VideoMixingRenderer9, IID_IBaseFilter);
  ASSERT_TRUE(pkGraph && pkVmr);
  ASSERT_EQ(pkGraph->AddFilter(pkVmr, L"VMR9"), S_OK);
  IVMRFilterConfig9* pkConfig = nullptr;
  ASSERT_EQ(pkVmr->QueryInterface(IID_IVMRFilterConfig9, reinterpret_cast<void**>(&pkConfig)), S_OK);
  // The mode has to come first: the VMR-9 answers the query for its windowless control only once
  // it is set.
  ASSERT_EQ(pkConfig->SetRenderingMode(VMR9Mode_Windowless), S_OK);
  IVMRWindowlessControl9* pkWindowless = nullptr;
  ASSERT_EQ(pkVmr->QueryInterface(IID_IVMRWindowlessControl9, reinterpret_cast<void**>(&pkWindowless)), S_OK);
  ASSERT_EQ(pkWindowless->SetVideoClippingWindow(hWindow), S_OK);

  IBaseFilter* pkSource = nullptr;
  // The unreadable file must leave the pointer null, and the same variable then takes the good
  // source.
  EXPECT_EQ(pkGraph->AddSourceFilter(vtest::Wide(m_kDir / "bad.y4m").c_str(), L"S", &pkSource), VFW_E_NOT_FOUND);
  EXPECT_EQ(pkSource, nullptr);
  IPin* pkOut = nullptr;
  ASSERT_TRUE(AddAndRender(pkGraph, m_kDir / "two.y4m", pkSource, pkOut));
  int32_t iWidth = 0, iHeight = 0;
  // The size is read from the filter connected to the VMR-9, so this works only after rendering.
  ASSERT_EQ(pkWindowless->GetNativeVideoSize(&iWidth, &iHeight, nullptr, nullptr), S_OK);
  EXPECT_EQ(iWidth, 4);
  EXPECT_EQ(iHeight, 2);
  EXPECT_TRUE(kDrawn.empty()) << "nothing before the graph runs";

  auto* pkControl = AskGraph<IMediaControl>(pkGraph, IID_IMediaControl);
  auto* pkEvent = AskGraph<IMediaEvent>(pkGraph, IID_IMediaEvent);
  ASSERT_TRUE(pkControl && pkEvent);
  // Run itself has to draw the first frame, before the clock has moved at all.
  ASSERT_EQ(pkControl->Run(), S_OK);
  ASSERT_EQ(kDrawn.size(), 1u);
  // No position has been set yet, so the picture is stretched over the whole client area.
  ExpectFirstFrameDrawn(kDrawn[0], hWindow, {0, 0, 200, 100});

  win32::RECT kSource, kHalf;
  kSource.right = 4;
  kSource.bottom = 2;
  kHalf.right = 100;
  kHalf.bottom = 50;
  // Setting the position draws nothing by itself; the second picture recorded comes from the
  // repaint, which shows the same frame in the new rectangle.
  ASSERT_EQ(pkWindowless->SetVideoPosition(&kSource, &kHalf), S_OK);
  ASSERT_EQ(pkWindowless->RepaintVideo(hWindow), S_OK);
  ASSERT_EQ(kDrawn.size(), 2u);
  ExpectFirstFrame(kDrawn[1].kPicture);
  EXPECT_EQ(kDrawn[1].kDestination.right, 100);

  int32_t iCode = 0;
  LONG_PTR lParam1 = 0, lParam2 = 0;
  // One millisecond before the second frame is due the last picture drawn is still the first
  // frame. The number of draws is left open here. With a timeout of 0, GetEvent returns E_ABORT at
  // once when no event waits.
  kMachine.AdvanceMs(39);
  EXPECT_EQ(pkEvent->GetEvent(&iCode, &lParam1, &lParam2, 0), E_ABORT);
  ASSERT_FALSE(kDrawn.empty());
  ExpectFirstFrame(kDrawn.back().kPicture);
  kMachine.AdvanceMs(1);
  EXPECT_TRUE(AllWhite(kDrawn.back().kPicture));
  EXPECT_EQ(pkEvent->GetEvent(&iCode, &lParam1, &lParam2, 0), E_ABORT);
  // 39 + 1 + 40 = 80 ms, the full length of two frames. The last frame gets its whole 40 ms before
  // the graph completes.
  kMachine.AdvanceMs(40);
  ASSERT_EQ(pkEvent->GetEvent(&iCode, &lParam1, &lParam2, 0), S_OK);
  EXPECT_EQ(iCode, EC_COMPLETE);
  pkEvent->FreeEventParams(iCode, lParam1, lParam2);

  // Every reference taken above is given back, so a live count above 0 afterwards points to one
  // that was leaked inside the graph or its filters.
  for (IUnknown* pkInterface :
       std::initializer_list<IUnknown*>{pkOut, pkSource, pkWindowless, pkConfig, pkVmr, pkControl, pkEvent, pkGraph})
    pkInterface->Release();
  EXPECT_EQ(kMachine.m_iLiveGraphs, 0);
  EXPECT_EQ(kMachine.m_iLiveObjects, 0);
}

// RenderFile builds the whole graph for a file the library decodes: its
// pictures go over the video window's part of the owner on the clock (the
// whole owner in full-screen mode), none while the window is hidden, and
// the graph completes at the file's end.
TEST_F(DecodedGraphTest, ARenderedFileDrawsItsPicturesOverItsVideoWindow) {
  DShowMachine& kMachine = DShowMachine::Get();
  const std::vector<Drawn>& kDrawn = m_kRecorder->Pictures();
  HWND hMain = m_hMain;
  // An unreadable file and one that does not exist must give the same error. Both are tried on a
  // graph of their own, which is released before the real one is made.
  auto* pkBad = MakeMovieObject<IGraphBuilder>(CLSID_FilterGraph, IID_IGraphBuilder);
  ASSERT_NE(pkBad, nullptr);
  EXPECT_EQ(pkBad->RenderFile(vtest::Wide(m_kDir / "bad.y4m").c_str(), nullptr), VFW_E_NOT_FOUND);
  EXPECT_EQ(pkBad->RenderFile(vtest::Wide(m_kDir / "none.y4m").c_str(), nullptr), VFW_E_NOT_FOUND);
  pkBad->Release();

  auto* pkGraph = MakeMovieObject<IGraphBuilder>(CLSID_FilterGraph, IID_IGraphBuilder);
  ASSERT_NE(pkGraph, nullptr);
  ASSERT_EQ(pkGraph->RenderFile(vtest::Wide(m_kDir / "two.y4m").c_str(), nullptr), S_OK);
  // The sound device is expected in the list although this movie has no sound track.
  EXPECT_EQ(kMachine.m_kLast.kFilters,
            (std::vector<std::wstring>{vtest::Wide(m_kDir / "two.y4m"), L"Default DirectSound Device", L"Decoder"}));
  auto* pkWindow = AskGraph<IVideoWindow>(pkGraph, IID_IVideoWindow);
  auto* pkControl = AskGraph<IMediaControl>(pkGraph, IID_IMediaControl);
  auto* pkEvent = AskGraph<IMediaEvent>(pkGraph, IID_IMediaEvent);
  ASSERT_TRUE(pkWindow && pkControl && pkEvent);
  ASSERT_EQ(pkWindow->put_Owner(reinterpret_cast<OAHWND>(hMain)), S_OK);
  // Left, top, width and height: the edges are then 10, 20, 10 + 100 = 110 and 20 + 50 = 70, in
  // the owner's coordinates.
  ASSERT_EQ(pkWindow->SetWindowPosition(10, 20, 100, 50), S_OK);
  ASSERT_EQ(pkControl->Run(), S_OK);
  EXPECT_TRUE(kDrawn.empty()) << "the video window is hidden";
  // The graph is already running when the window is shown. Exactly one draw of the first frame is
  // expected by 39 ms, so a picture that has not changed must not be drawn again as the clock
  // moves.
  ASSERT_EQ(pkWindow->put_Visible(OATRUE), S_OK);
  kMachine.AdvanceMs(39);
  ASSERT_EQ(kDrawn.size(), 1u);
  ExpectFirstFrameDrawn(kDrawn[0], hMain, {10, 20, 110, 70});
  // The window position set above no longer counts in this mode. The second picture recorded is
  // already the white one, so switching the mode must not draw the first frame another time.
  ASSERT_EQ(pkWindow->put_FullScreenMode(OATRUE), S_OK);
  kMachine.AdvanceMs(1);
  ASSERT_EQ(kDrawn.size(), 2u);
  EXPECT_TRUE(AllWhite(kDrawn[1].kPicture));
  EXPECT_EQ(kDrawn[1].kDestination.left, 0);
  EXPECT_EQ(kDrawn[1].kDestination.right, 200);
  EXPECT_EQ(kDrawn[1].kDestination.bottom, 100);
  int32_t iCode = 0;
  LONG_PTR lParam1 = 0, lParam2 = 0;
  EXPECT_EQ(pkEvent->GetEvent(&iCode, &lParam1, &lParam2, 0), E_ABORT);
  // The clock reaches 80 ms, the movie's length, and the event that was absent a moment ago must
  // be there.
  kMachine.AdvanceMs(40);
  ASSERT_EQ(pkEvent->GetEvent(&iCode, &lParam1, &lParam2, 0), S_OK);
  EXPECT_EQ(iCode, EC_COMPLETE);
  pkEvent->FreeEventParams(iCode, lParam1, lParam2);

  for (IUnknown* pkInterface : std::initializer_list<IUnknown*>{pkWindow, pkControl, pkEvent, pkGraph})
    pkInterface->Release();
  EXPECT_EQ(kMachine.m_iLiveGraphs, 0);
  EXPECT_EQ(kMachine.m_iLiveObjects, 0);
}

// A single PPM picture, written by hand (red, then green), opens as a
// stream that does not give its length: it shows for one picture's time at
// the stream's 25 a second and the graph completes when that is over.
TEST(DShowMovieFileTest, AFileOfUnknownLengthEndsWithItsPictures) {
  // This test has no fixture, so it resets the shared window manager and machine itself.
  win32::WindowManager::Get().Reset();
  DShowMachine& kMachine = DShowMachine::Get();
  kMachine.Reset();
  vtest::TempDir kDir;
  // The length is given because the pixels contain zero bytes, which would end a plain string
  // literal early: 11 bytes of header and 2 x 3 of colour make 17.
  vtest::WriteFile(kDir / "one.ppm", std::string("P6\n2 1\n255\n\xFF\x00\x00\x00\xFF\x00", 17));
  std::unique_ptr<DShowMovieFile> spMovie = DShowMovieFile::Open(kDir / "one.ppm");
  ASSERT_NE(spMovie, nullptr);
  // A length of 0 means that it is not known, so the end has to be asked for with HasEndedAt,
  // which turns true at exactly 400000.
  EXPECT_EQ(spMovie->GetLength(), 0);
  const DShowMovieFile::Picture* pkPicture = spMovie->PictureAt(0);
  ASSERT_NE(pkPicture, nullptr);
  EXPECT_EQ(pkPicture->kPixels, (std::vector<uint32_t>{0xFFFF0000u, 0xFF00FF00u}));
  EXPECT_FALSE(spMovie->HasEndedAt(399999));
  EXPECT_TRUE(spMovie->HasEndedAt(400000));

  ASSERT_EQ(CoInitialize(nullptr), S_OK);
  auto* pkGraph = MakeMovieObject<IFilterGraph2>(CLSID_FilterGraph, IID_IFilterGraph2);
  auto* pkVmr = MakeMovieObject<IBaseFilter>(CLSID_VideoMixingRenderer9, IID_IBaseFilter);
  ASSERT_TRUE(pkGraph && pkVmr);
  // The VMR-9 is given no rendering mode or window, so it draws nothing; this part is only about
  // when the graph completes.
  ASSERT_EQ(pkGraph->AddFilter(pkVmr, L"VMR9"), S_OK);
  IBaseFilter* pkSource = nullptr;
  IPin* pkOut = nullptr;
  ASSERT_TRUE(AddAndRender(pkGraph, kDir / "one.ppm", pkSource, pkOut));
  auto* pkControl = AskGraph<IMediaControl>(pkGraph, IID_IMediaControl);
  auto* pkEvent = AskGraph<IMediaEvent>(pkGraph, IID_IMediaEvent);
  ASSERT_TRUE(pkControl && pkEvent);
  ASSERT_EQ(pkControl->Run(), S_OK);
  int32_t iCode = 0;
  LONG_PTR lParam1 = 0, lParam2 = 0;
  // A graph that took the length of 0 literally would complete straight away. It must still be
  // running at 39 ms and be done at 40.
  kMachine.AdvanceMs(39);
  EXPECT_EQ(pkEvent->GetEvent(&iCode, &lParam1, &lParam2, 0), E_ABORT) << "not at once";
  kMachine.AdvanceMs(1);
  ASSERT_EQ(pkEvent->GetEvent(&iCode, &lParam1, &lParam2, 0), S_OK);
  EXPECT_EQ(iCode, EC_COMPLETE);
  pkEvent->FreeEventParams(iCode, lParam1, lParam2);

  for (IUnknown* pkInterface : std::initializer_list<IUnknown*>{pkOut, pkSource, pkVmr, pkControl, pkEvent, pkGraph})
    pkInterface->Release();
  // The live count is read before the machine is reset, while it still reflects this graph.
  EXPECT_EQ(kMachine.m_iLiveObjects, 0);
  CoUninitialize();
  kMachine.Reset();
}
