#pragma once
// The VMR-9: a video renderer with one input stream until its number of
// streams is set, its windowless control (only in the windowless mode) and
// its mixer control (once the streams are set). In the windowless mode it
// draws each picture it is handed, and again on a repaint, into its
// clipping window through the machine's video output. What it is asked
// goes into the machine's record.
#include <map>
#include <optional>

#include "platform/dshow/DShowFilter.h"

class DShowVmr9 final : public DShowFilter,
                        public IVMRFilterConfig9,
                        public IVMRWindowlessControl9,
                        public IVMRMixerControl9 {
 public:
  DShowVmr9() : DShowFilter(VIDEO_RENDERER, 1, 0) {}

  HRESULT QueryInterface(REFIID riid, void** ppvObject) override { return DShowFilter::QueryInterface(riid, ppvObject); }
  uint32_t AddRef() override { return DShowFilter::AddRef(); }
  uint32_t Release() override { return DShowFilter::Release(); }

  HRESULT SetRenderingMode(uint32_t dwMode) override;
  HRESULT SetNumberOfStreams(uint32_t dwStreams) override;
  HRESULT SetVideoClippingWindow(HWND hWindow) override;
  HRESULT SetAspectRatioMode(uint32_t dwMode) override;
  HRESULT DisplayModeChanged() override;
  HRESULT GetNativeVideoSize(int32_t* plWidth, int32_t* plHeight, int32_t* plArWidth, int32_t* plArHeight) override;
  HRESULT SetVideoPosition(const win32::RECT* pSource, const win32::RECT* pDestination) override;
  HRESULT RepaintVideo(HWND hWindow) override;
  HRESULT SetZOrder(uint32_t dwStream, uint32_t dwZ) override;
  HRESULT GetZOrder(uint32_t dwStream, uint32_t* pdwZ) override;
  HRESULT SetAlpha(uint32_t dwStream, float fAlpha) override;
  HRESULT GetAlpha(uint32_t dwStream, float* pfAlpha) override;
  HRESULT SetOutputRect(uint32_t dwStream, const VMR9NormalizedRect* pRect) override;

  // A decoder's picture for the present position of the clock.
  void ShowPicture(const DShowMovieFile::Picture& kPicture);

 private:
  ~DShowVmr9() override = default;
  bool FindInterface(REFIID riid, void** ppvObject) override;
  bool IsWindowless() const { return m_uiMode == VMR9Mode_Windowless; }
  void Draw() const;

  uint32_t m_uiMode = 0;
  uint32_t m_uiStreams = 0;
  std::map<uint32_t, uint32_t> m_kZOrders;
  std::map<uint32_t, float> m_kAlphas;
  HWND m_hClippingWindow = nullptr;
  std::optional<win32::RECT> m_kSource;
  std::optional<win32::RECT> m_kDestination;
  DShowMovieFile::Picture m_kPicture;
};
