#pragma once
// Plays one movie file with DirectShow in a child window over the client's
// main window: centred at 428 x 320, or filling the client area (in
// full-screen mode when the application runs full screen). It can start
// and stop at given times, fades the sound out over the last seconds and
// stops at the first completion event; it does not loop or pause. Every
// Play after a Stop builds a new graph. Main thread only.
#include <cstdint>
#include <string>

#include "platform/dshow/DShow.h"
#include "platform/win32/WindowHandle.h"

class QdDshowPlay {
 public:
  QdDshowPlay() = default;
  QdDshowPlay(const QdDshowPlay&) = delete;
  QdDshowPlay& operator=(const QdDshowPlay&) = delete;
  // Releases nothing: an owner destroying a playing player stops it first.
  virtual ~QdDshowPlay() = default;

  // COM, the graph and its control interfaces, and the application's
  // window as owner; true at once when done before.
  bool Init();
  // Builds the graph for the file and places its video window.
  bool Open(const std::string& kFile, bool bFillWindow);
  // Times in seconds; a start of -1 plays from the beginning, an end of -1
  // to the end.
  bool Play(const std::string& kFile, float fStartTime, float fEndTime, float fVolumeDecTime, bool bFillWindow);
  bool Stop();
  // Releases the video window, the interfaces and COM.
  void Close();
  // Every frame; false when nothing plays or the movie has just ended.
  bool Update();
  bool IsPlaying() const { return m_bPlaying; }
  HWND GetVideoWindow() const { return m_hVideo; }

  // Seconds as a reference time (100 ns), within what the 64-bit time holds.
  static REFERENCE_TIME ToReferenceTime(float fSeconds);

 private:
  // What Init and Open took, given back in reverse order.
  void ReleaseAll();
  // The fade of the sound over the movie's last seconds.
  void FadeVolume();

  bool m_bInit = false;
  bool m_bComInitialized = false;
  bool m_bPlaying = false;
  HWND m_hOwner = nullptr;
  HWND m_hVideo = nullptr;
  IGraphBuilder* m_pGraph = nullptr;
  IMediaControl* m_pControl = nullptr;
  IMediaEvent* m_pEvent = nullptr;
  IVideoWindow* m_pVideoWindow = nullptr;
  IMediaSeeking* m_pSeeking = nullptr;
  float m_fVolumeDecTime = 0.0f;
};
