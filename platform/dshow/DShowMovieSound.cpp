/*
 * Turns a file's best audio stream into one block of interleaved 16-bit samples. Open finds the
 * stream and its decoder, OpenResampler sets the output's channels and rate, and DecodeAll uses
 * those to fill the samples. The three have to run in that order, and the first two can fail. The
 * work all happens in one call, and the libraries' objects go when it returns.
 */
#include "platform/dshow/DShowMovieSound.h"

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

namespace {

// Streams with a higher sample rate than this are refused.
constexpr int kHighestRate = 192000;

// Owns all the library objects of one decode, so each early return frees what was made so far.
struct Decoding {
  AVFormatContext* pkFormat = nullptr;
  AVCodecContext* pkCodec = nullptr;
  SwrContext* pkResampler = nullptr;
  AVPacket* pkPacket = nullptr;
  AVFrame* pkFrame = nullptr;
  int iStream = -1;

  // The free calls accept null, which covers an Open that stopped half way.
  ~Decoding() {
    av_frame_free(&pkFrame);
    av_packet_free(&pkPacket);
    swr_free(&pkResampler);
    avcodec_free_context(&pkCodec);
    avformat_close_input(&pkFormat);
  }

  bool Open(const std::string& kPath) {
    if (avformat_open_input(&pkFormat, kPath.c_str(), nullptr, nullptr) < 0) return false;
    if (avformat_find_stream_info(pkFormat, nullptr) < 0) return false;
    const AVCodec* pkDecoder = nullptr;
    iStream = av_find_best_stream(pkFormat, AVMEDIA_TYPE_AUDIO, -1, -1, &pkDecoder, 0);
    if (iStream < 0 || !pkDecoder) return false;
    pkCodec = avcodec_alloc_context3(pkDecoder);
    pkPacket = av_packet_alloc();
    pkFrame = av_frame_alloc();
    // Checked left to right: the decoder is set up only once all three allocations have succeeded.
    return pkCodec && pkPacket && pkFrame &&
           avcodec_parameters_to_context(pkCodec, pkFormat->streams[iStream]->codecpar) >= 0 &&
           avcodec_open2(pkCodec, pkDecoder, nullptr) >= 0;
  }

  // More channels than two are mixed down to two; a layout the file does
  // not name is taken as the usual one for its count.
  bool OpenResampler(SoundPcm& kPcm) {
    const int iChannels = pkCodec->ch_layout.nb_channels;
    if (pkCodec->sample_rate < 1 || pkCodec->sample_rate > kHighestRate || iChannels < 1) return false;
    // One channel stays one; two or more become two, so a six-channel track comes out as stereo.
    kPcm.channels = iChannels == 1 ? 1 : 2;
    kPcm.rate = static_cast<uint32_t>(pkCodec->sample_rate);
    AVChannelLayout kIn = {};
    if (pkCodec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
      av_channel_layout_default(&kIn, iChannels);
    } else if (av_channel_layout_copy(&kIn, &pkCodec->ch_layout) < 0) {
      return false;
    }
    AVChannelLayout kOut = {};
    av_channel_layout_default(&kOut, kPcm.channels);
    // The rate is the same on both sides: only the sample format and the channels change.
    const bool bMade = swr_alloc_set_opts2(&pkResampler, &kOut, AV_SAMPLE_FMT_S16, pkCodec->sample_rate, &kIn,
                                           pkCodec->sample_fmt, pkCodec->sample_rate, 0, nullptr) >= 0;
    // The resampler keeps its own copy of the layout, so this one is freed whether or not it was
    // made.
    av_channel_layout_uninit(&kIn);
    return bMade && swr_init(pkResampler) >= 0;
  }

  // The frame's samples (none for a flush) appended, up to the limit.
  void Convert(const AVFrame* pkInput, SoundPcm& kPcm, size_t uiLimit) {
    const int iInput = pkInput ? pkInput->nb_samples : 0;
    // An upper limit that includes samples the resampler still holds, so the real count may be
    // lower.
    const int iRoom = swr_get_out_samples(pkResampler, iInput);
    if (iRoom <= 0) return;
    const size_t uiOld = kPcm.samples.size();
    // Grown to the upper limit for the call to write into, then cut back below to what was made.
    kPcm.samples.resize(uiOld + static_cast<size_t>(iRoom) * kPcm.channels);
    auto* pOut = reinterpret_cast<uint8_t*>(kPcm.samples.data() + uiOld);
    const int iMade = swr_convert(pkResampler, &pOut, iRoom,
                                  pkInput ? const_cast<const uint8_t**>(pkInput->extended_data) : nullptr, iInput);
    // A failed conversion counts as no samples and restores the old size. With 1000 samples
    // before, 480 frames made and two channels, the size becomes 1960, or the limit if that is
    // lower.
    kPcm.samples.resize(std::min(uiLimit, uiOld + static_cast<size_t>(std::max(iMade, 0)) * kPcm.channels));
  }

  // Every frame received, then the packets, until the file or the limit ends.
  void DecodeAll(SoundPcm& kPcm) {
    // Counted in single samples, not frames: 48000 Hz stereo gives 48000 * 600 * 2 = 57600000.
    // Being a multiple of the channel count, it never cuts a frame in two.
    const size_t uiLimit = static_cast<size_t>(kPcm.rate) * DShowMovieSound::kLongestSeconds * kPcm.channels;
    bool bDrained = false;
    while (kPcm.samples.size() < uiLimit) {
      const int iReceived = avcodec_receive_frame(pkCodec, pkFrame);
      if (iReceived == 0) {
        Convert(pkFrame, kPcm, uiLimit);
        av_frame_unref(pkFrame);
        continue;
      }
      // Stops at the end of the drain or at a decoder error; what was decoded before is kept.
      if (iReceived != AVERROR(EAGAIN) || bDrained) break;
      if (av_read_frame(pkFormat, pkPacket) < 0) {
        bDrained = true;
        // The null packet makes the decoder give out the frames it still holds.
        avcodec_send_packet(pkCodec, nullptr);
        continue;
      }
      // A packet the decoder refuses is skipped: the next may decode.
      if (pkPacket->stream_index == iStream) avcodec_send_packet(pkCodec, pkPacket);
      av_packet_unref(pkPacket);
    }
    // Fetches what the resampler kept back; at the limit there is no room for it.
    if (kPcm.samples.size() < uiLimit) Convert(nullptr, kPcm, uiLimit);
  }
};

}  // namespace

// As with the pictures, the library's own lines stay off standard error.
std::shared_ptr<const SoundPcm> DShowMovieSound::Decode(const std::string& kPath) {
  static const bool s_bQuiet = (av_log_set_level(AV_LOG_QUIET), true);
  (void)s_bQuiet;
  Decoding kDecoding;
  auto spPcm = std::make_shared<SoundPcm>();
  if (!kDecoding.Open(kPath) || !kDecoding.OpenResampler(*spPcm)) return nullptr;
  kDecoding.DecodeAll(*spPcm);
  // A stream that opened but gave no samples counts as no sound.
  if (spPcm->Frames() == 0) return nullptr;
  return spPcm;
}
