/*
 * Decodes a file's video stream forward and keeps two frames: the one shown and the one after it,
 * still pending. PictureAt moves pending frames to shown until the next would start too late, then
 * converts the last one to BGRA. A position before the shown frame makes it rewind and decode from
 * the start again. Positions are in 100-ns units, counted from the stream's own start time.
 */
#include "platform/dshow/DShowMovieFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace {

constexpr int32_t kLargestSide = 4096;
constexpr AVRational kTicks = {1, 10000000};

}  // namespace

// The library's own lines stay off standard error: a file that does not
// open is the caller's to report.
std::unique_ptr<DShowMovieFile> DShowMovieFile::Open(const std::string& kPath) {
  // The static's initialiser runs once, at the first Open; the level it sets holds for the whole
  // process.
  static const bool s_bQuiet = (av_log_set_level(AV_LOG_QUIET), true);
  (void)s_bQuiet;
  std::unique_ptr<DShowMovieFile> spFile(new DShowMovieFile);
  if (!spFile->OpenFile(kPath)) return nullptr;
  return spFile;
}

// May stop half way: members not reached stay null, and the destructor copes with that.
bool DShowMovieFile::OpenFile(const std::string& kPath) {
  if (avformat_open_input(&m_pkFormat, kPath.c_str(), nullptr, nullptr) < 0) return false;
  if (avformat_find_stream_info(m_pkFormat, nullptr) < 0) return false;
  const AVCodec* pkDecoder = nullptr;
  m_iStream = av_find_best_stream(m_pkFormat, AVMEDIA_TYPE_VIDEO, -1, -1, &pkDecoder, 0);
  if (m_iStream < 0 || !pkDecoder) return false;
  const AVStream& kStream = *m_pkFormat->streams[m_iStream];
  m_pkCodec = avcodec_alloc_context3(pkDecoder);
  if (!m_pkCodec || avcodec_parameters_to_context(m_pkCodec, kStream.codecpar) < 0 ||
      avcodec_open2(m_pkCodec, pkDecoder, nullptr) < 0)
    return false;
  m_iWidth = m_pkCodec->width;
  m_iHeight = m_pkCodec->height;
  if (m_iWidth < 1 || m_iHeight < 1 || m_iWidth > kLargestSide || m_iHeight > kLargestSide) return false;
  // The stream's own duration comes first, then the container's, which counts in AV_TIME_BASE
  // units. With neither, the length stays 0.
  if (kStream.duration > 0) {
    m_llLength = av_rescale_q(kStream.duration, kStream.time_base, kTicks);
  } else if (m_pkFormat->duration > 0) {
    m_llLength = av_rescale_q(m_pkFormat->duration, AV_TIME_BASE_Q, kTicks);
  }
  // The inverse of the rate is one picture's time: 25/1 gives 1/25 s, or 400000 units. Without a
  // rate it stays 0.
  if (kStream.avg_frame_rate.num > 0 && kStream.avg_frame_rate.den > 0)
    m_llPictureTime = av_rescale_q(1, av_inv_q(kStream.avg_frame_rate), kTicks);
  m_pkPacket = av_packet_alloc();
  m_pkPending = av_frame_alloc();
  m_pkShown = av_frame_alloc();
  return m_pkPacket && m_pkPending && m_pkShown;
}

// Each of these calls accepts null, so a file that failed to open is freed the same way.
DShowMovieFile::~DShowMovieFile() {
  sws_freeContext(m_pkScaler);
  av_frame_free(&m_pkShown);
  av_frame_free(&m_pkPending);
  av_packet_free(&m_pkPacket);
  avcodec_free_context(&m_pkCodec);
  avformat_close_input(&m_pkFormat);
}

REFERENCE_TIME DShowMovieFile::StartOf(const AVFrame& kFrame) const {
  const AVStream& kStream = *m_pkFormat->streams[m_iStream];
  int64_t llStart = kFrame.best_effort_timestamp;
  // A frame without a timestamp starts one unit after the shown one, which keeps the starts
  // rising.
  if (llStart == AV_NOPTS_VALUE) return m_bShown ? m_llShown + 1 : 0;
  // Some streams do not begin at zero. With a 1/90000 time base, a start of 9000 and a timestamp
  // of 12600, 3600 is left, which is 400000 units.
  if (kStream.start_time != AV_NOPTS_VALUE) llStart -= kStream.start_time;
  return av_rescale_q(llStart, kStream.time_base, kTicks);
}

bool DShowMovieFile::DecodeNext() {
  while (true) {
    const int iReceived = avcodec_receive_frame(m_pkCodec, m_pkPending);
    if (iReceived == 0) return true;
    // EAGAIN means the decoder wants another packet. Any other result, or EAGAIN after the drain
    // began, ends the pictures.
    if (iReceived != AVERROR(EAGAIN) || m_bDrained) return false;
    const int iRead = av_read_frame(m_pkFormat, m_pkPacket);
    if (iRead < 0) {
      m_bDrained = true;
      // The null packet starts the drain: the decoder then hands out the frames it held back for
      // reordering.
      avcodec_send_packet(m_pkCodec, nullptr);
      continue;
    }
    // A packet the decoder refuses is skipped: the next may decode.
    if (m_pkPacket->stream_index == m_iStream) avcodec_send_packet(m_pkCodec, m_pkPacket);
    av_packet_unref(m_pkPacket);
  }
}

void DShowMovieFile::Rewind() {
  // If the file cannot seek, all state stays and the shown picture remains.
  if (av_seek_frame(m_pkFormat, m_iStream, 0, AVSEEK_FLAG_BACKWARD) < 0) return;
  // Needed after a seek, and it also lets a drained decoder take packets again.
  avcodec_flush_buffers(m_pkCodec);
  av_frame_unref(m_pkPending);
  av_frame_unref(m_pkShown);
  m_bPending = m_bShown = m_bDrained = false;
  m_kPicture.kPixels.clear();
}

const DShowMovieFile::Picture* DShowMovieFile::PictureAt(REFERENCE_TIME llPosition) {
  if (m_bShown && llPosition < m_llShown) Rewind();
  bool bChanged = false;
  while (true) {
    if (!m_bPending && !(m_bPending = DecodeNext())) break;
    const REFERENCE_TIME llStart = StartOf(*m_pkPending);
    // The first frame is taken even when it starts later. With starts at 0, 400000 and 800000,
    // position 500000 shows the second and leaves the third pending for a later call.
    if (m_bShown && llStart > llPosition) break;
    // av_frame_move_ref overwrites its target without freeing it, so the old frame is let go
    // first.
    av_frame_unref(m_pkShown);
    av_frame_move_ref(m_pkShown, m_pkPending);
    m_llShown = llStart;
    m_bShown = true;
    m_bPending = false;
    bChanged = true;
  }
  // Frames passed over on the way are never converted, only the one that ends up shown.
  if (bChanged && !Convert()) m_kPicture.kPixels.clear();
  return m_kPicture.kPixels.empty() ? nullptr : &m_kPicture;
}

bool DShowMovieFile::HasEndedAt(REFERENCE_TIME llPosition) {
  // Decodes up to the position first, since the flags below only tell what has been read so far. A
  // last start of 800000 with a picture time of 400000 ends at 1200000.
  PictureAt(llPosition);
  return m_bDrained && !m_bPending && m_bShown && llPosition >= m_llShown + m_llPictureTime;
}

// Exact rounding and full chroma: a picture of flat colours converts to the
// colours the video's range gives.
bool DShowMovieFile::Convert() {
  const AVFrame& kFrame = *m_pkShown;
  // The size was fixed when the file opened; a frame of another size gives no picture.
  if (kFrame.width != m_iWidth || kFrame.height != m_iHeight) return false;
  // Reuses the scaler while the format stays the same and makes a new one when it changes.
  m_pkScaler = sws_getCachedContext(m_pkScaler, m_iWidth, m_iHeight, static_cast<AVPixelFormat>(kFrame.format),
                                    m_iWidth, m_iHeight, AV_PIX_FMT_BGRA,
                                    SWS_POINT | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT | SWS_FULL_CHR_H_INP, nullptr,
                                    nullptr, nullptr);
  if (!m_pkScaler) return false;
  m_kPicture.iWidth = m_iWidth;
  m_kPicture.iHeight = m_iHeight;
  m_kPicture.kPixels.assign(static_cast<size_t>(m_iWidth) * static_cast<size_t>(m_iHeight), 0);
  uint8_t* apDestination[4] = {reinterpret_cast<uint8_t*>(m_kPicture.kPixels.data()), nullptr, nullptr, nullptr};
  // Four bytes a pixel with no padding between rows, matching the packed vector.
  int aiDestinationPitch[4] = {m_iWidth * 4, 0, 0, 0};
  return sws_scale(m_pkScaler, kFrame.data, kFrame.linesize, 0, m_iHeight, apDestination, aiDestinationPitch) ==
         m_iHeight;
}
