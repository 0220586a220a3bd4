/*
 * Lets libsndfile read a file image in memory through callbacks that move m_iOffset over it. Open
 * makes a decoder only for a usable file, so the other methods can count on an open handle and one
 * to eight channels. Streams then call Read and Rewind as they play, while DecodeAll reads to the
 * end in one go.
 */
#include "platform/sound/SoundDecoder.h"

#include <algorithm>
#include <cstring>

namespace {
// Larger files are refused rather than decoded into memory.
constexpr sf_count_t kMaxSamples = sf_count_t{1} << 28;
}  // namespace

std::unique_ptr<SoundDecoder> SoundDecoder::Open(std::shared_ptr<const std::vector<uint8_t>> image) {
  if (!image || image->empty()) return nullptr;
  std::unique_ptr<SoundDecoder> decoder(new SoundDecoder(std::move(image)));
  // libsndfile already calls back during the open, so the image has to be in place by then. It
  // keeps the decoder's address, which stays fixed on the heap. The null entry is the write
  // callback, not needed for reading.
  static SF_VIRTUAL_IO io{&SoundDecoder::Length, &SoundDecoder::Seek, &SoundDecoder::ReadBytes, nullptr,
                          &SoundDecoder::Tell};
  decoder->m_pkFile = sf_open_virtual(&io, SFM_READ, &decoder->m_kInfo, decoder.get());
  if (decoder->m_pkFile == nullptr || decoder->m_kInfo.channels <= 0 || decoder->m_kInfo.channels > 8 ||
      decoder->m_kInfo.samplerate <= 0) {
    return nullptr;
  }
  return decoder;
}

std::shared_ptr<const SoundPcm> SoundDecoder::DecodeAll(const void* image, uint32_t size) {
  if (image == nullptr) return nullptr;
  const uint8_t* bytes = static_cast<const uint8_t*>(image);
  // The bytes are copied, so the caller's memory is not needed after the call.
  std::unique_ptr<SoundDecoder> decoder = Open(std::make_shared<std::vector<uint8_t>>(bytes, bytes + size));
  if (!decoder) return nullptr;
  auto pcm = std::make_shared<SoundPcm>();
  pcm->channels = decoder->Channels();
  pcm->rate = decoder->Rate();
  // Frame counts of compressed files are estimates: read until the data ends.
  int16_t chunk[4096];
  // Whole frames only: three channels give 1365 frames, 4095 of the 4096 places.
  uint32_t chunkFrames = 4096 / pcm->channels;
  while (uint32_t got = decoder->Read(chunk, chunkFrames)) {
    if (static_cast<sf_count_t>(pcm->samples.size()) > kMaxSamples) return nullptr;
    pcm->samples.insert(pcm->samples.end(), chunk, chunk + got * pcm->channels);
  }
  if (pcm->samples.empty()) return nullptr;
  return pcm;
}

SoundDecoder::~SoundDecoder() {
  if (m_pkFile != nullptr) sf_close(m_pkFile);
}

// A frame count from the header, held to the range of 32 bits; a negative one becomes 0.
uint32_t SoundDecoder::Frames() const {
  return static_cast<uint32_t>(std::clamp<sf_count_t>(m_kInfo.frames, 0, UINT32_MAX));
}

uint32_t SoundDecoder::Read(int16_t* out, uint32_t frames) {
  sf_count_t got = sf_readf_short(m_pkFile, out, frames);
  return got > 0 ? static_cast<uint32_t>(got) : 0;
}

void SoundDecoder::Rewind() { sf_seek(m_pkFile, 0, SEEK_SET); }

sf_count_t SoundDecoder::Length(void* self) {
  return static_cast<sf_count_t>(static_cast<SoundDecoder*>(self)->m_spImage->size());
}

sf_count_t SoundDecoder::Seek(sf_count_t offset, int whence, void* self) {
  SoundDecoder& decoder = *static_cast<SoundDecoder*>(self);
  sf_count_t size = Length(self);
  sf_count_t base = whence == SEEK_CUR ? decoder.m_iOffset : whence == SEEK_END ? size : 0;
  // A seek outside the image stops at its nearest end, so ReadBytes never has a negative
  // remainder.
  decoder.m_iOffset = std::clamp<sf_count_t>(base + offset, 0, size);
  return decoder.m_iOffset;
}

sf_count_t SoundDecoder::ReadBytes(void* out, sf_count_t count, void* self) {
  SoundDecoder& decoder = *static_cast<SoundDecoder*>(self);
  sf_count_t left = Length(self) - decoder.m_iOffset;
  sf_count_t taken = std::clamp<sf_count_t>(count, 0, left);
  std::memcpy(out, decoder.m_spImage->data() + decoder.m_iOffset, static_cast<size_t>(taken));
  decoder.m_iOffset += taken;
  return taken;
}

sf_count_t SoundDecoder::Tell(void* self) { return static_cast<SoundDecoder*>(self)->m_iOffset; }
