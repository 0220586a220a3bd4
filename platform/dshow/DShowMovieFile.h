#pragma once
// A movie file read through libavformat: its best video stream decoded in
// order by libavcodec, each picture turned into 32-bit BGRA by libswscale.
// The graph asks for the picture at its clock; going back rewinds the file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/dshow/DShow.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

class DShowMovieFile {
 public:
  struct Picture {
    int32_t iWidth = 0;
    int32_t iHeight = 0;
    // Rows top to bottom, each pixel 0xAARRGGBB.
    std::vector<uint32_t> kPixels;
  };

  // Null when the file does not open, holds no video stream the library
  // decodes, or gives a picture size outside 1..4096.
  static std::unique_ptr<DShowMovieFile> Open(const std::string& kPath);
  DShowMovieFile(const DShowMovieFile&) = delete;
  DShowMovieFile& operator=(const DShowMovieFile&) = delete;
  ~DShowMovieFile();

  int32_t GetWidth() const { return m_iWidth; }
  int32_t GetHeight() const { return m_iHeight; }
  // The length in 100-ns units; 0 when the file does not say.
  REFERENCE_TIME GetLength() const { return m_llLength; }
  // Whether the position lies past the pictures: none is left to decode
  // and the last one's time (one picture at the stream's rate) is over.
  bool HasEndedAt(REFERENCE_TIME llPosition);
  // The picture showing at the position: the last one starting at or
  // before it (the first one before that); null when none decodes.
  const Picture* PictureAt(REFERENCE_TIME llPosition);

 private:
  DShowMovieFile() = default;
  bool OpenFile(const std::string& kPath);
  // The next picture into the pending frame; false at the end.
  bool DecodeNext();
  void Rewind();
  bool Convert();
  REFERENCE_TIME StartOf(const AVFrame& kFrame) const;

  AVFormatContext* m_pkFormat = nullptr;
  AVCodecContext* m_pkCodec = nullptr;
  AVPacket* m_pkPacket = nullptr;
  AVFrame* m_pkPending = nullptr;
  AVFrame* m_pkShown = nullptr;
  SwsContext* m_pkScaler = nullptr;
  int m_iStream = -1;
  int32_t m_iWidth = 0;
  int32_t m_iHeight = 0;
  REFERENCE_TIME m_llLength = 0;
  REFERENCE_TIME m_llPictureTime = 0;
  bool m_bPending = false;
  bool m_bShown = false;
  bool m_bDrained = false;
  REFERENCE_TIME m_llShown = 0;
  Picture m_kPicture;
};
