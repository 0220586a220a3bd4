#pragma once
// Decodes a sound file image (PCM or IMA ADPCM WAVE, MPEG where libsndfile
// reads it) into 16-bit samples, whole or a chunk at a time for streams.
#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sound/SoundPcm.h"

class SoundDecoder {
 public:
  // Null when the image is no sound file libsndfile can decode.
  static std::unique_ptr<SoundDecoder> Open(std::shared_ptr<const std::vector<uint8_t>> image);
  // The whole image decoded, null when it cannot be.
  static std::shared_ptr<const SoundPcm> DecodeAll(const void* image, uint32_t size);
  ~SoundDecoder();
  SoundDecoder(const SoundDecoder&) = delete;
  SoundDecoder& operator=(const SoundDecoder&) = delete;

  uint16_t Channels() const { return static_cast<uint16_t>(m_kInfo.channels); }
  uint32_t Rate() const { return static_cast<uint32_t>(m_kInfo.samplerate); }
  uint32_t Frames() const;
  // Up to `frames` frames into `out`; fewer at the end of the data.
  uint32_t Read(int16_t* out, uint32_t frames);
  void Rewind();

 private:
  explicit SoundDecoder(std::shared_ptr<const std::vector<uint8_t>> image) : m_spImage(std::move(image)) {}
  static sf_count_t Length(void* self);
  static sf_count_t Seek(sf_count_t offset, int whence, void* self);
  static sf_count_t ReadBytes(void* out, sf_count_t count, void* self);
  static sf_count_t Tell(void* self);

  std::shared_ptr<const std::vector<uint8_t>> m_spImage;
  sf_count_t m_iOffset = 0;
  SF_INFO m_kInfo{};
  SNDFILE* m_pkFile = nullptr;
};
