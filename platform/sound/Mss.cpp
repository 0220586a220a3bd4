/*
 * Turns the flat AIL_ calls into work on the one SoundDevice, which keeps the driver, voices,
 * streams, memory blocks and last error. A call that takes a handle has it checked first; if the
 * check fails, the call changes no voice and gives a fixed answer such as null or 0. Setters then
 * store their values and record the call with its arguments, while getters copy stored values out
 * and record nothing. A stream works through a sample of its own, so the stream calls act on that
 * sample. Sound images mostly arrive as bare pointers, and ImageSize finds how far they may be
 * read.
 */
#include "platform/sound/Mss.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/sound/PcmWave.h"
#include "platform/sound/SoundDecoder.h"
#include "platform/sound/SoundDevice.h"
#include "platform/win32/Paths.h"
#include "platform/win32/Utf8.h"

namespace {

SoundDevice& Device() { return SoundDevice::Get(); }

// Callers may pass null for a value they do not want, so the getters write through here.
void Put(float* out, float value) {
  if (out != nullptr) *out = value;
}

void PutThree(const float* values, float* x, float* y, float* z) {
  Put(x, values[0]);
  Put(y, values[1]);
  Put(z, values[2]);
}

// Compares the handle with the open driver and, when it differs, leaves the name of the call in
// the last error. Callers need only return their own failure value.
bool CheckDriver(HDIGDRIVER driver, const char* call) {
  if (Device().IsDriver(driver)) return true;
  Device().SetLastError(std::string(call) + ": not the open driver");
  return false;
}

// Empty for a null path as well as for one that resolves to no existing file, so callers have one
// failure to test.
std::optional<std::string> DiskPath(const char* path) {
  if (path == nullptr) return std::nullopt;
  return win32::ResolveExistingPath(win32::FromUtf8(path));
}

// Only a regular file: reading a folder through a stream throws.
std::optional<std::vector<uint8_t>> ReadWholeFile(const char* path) {
  std::optional<std::string> disk = DiskPath(path);
  std::error_code error;
  // The error_code overload reports a failed lookup as false instead of throwing.
  if (!disk || !std::filesystem::is_regular_file(*disk, error)) return std::nullopt;
  std::ifstream file(*disk, std::ios::binary);
  if (!file) return std::nullopt;
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

void AIL_set_redist_directory(const char* folder) { Device().redistFolder = folder != nullptr ? folder : ""; }

// The requested rate, bits and channels are ignored; only the result of the device's own startup
// counts.
int32_t AIL_quick_startup(int32_t, int32_t, uint32_t, int32_t, int32_t) { return Device().Startup() ? 1 : 0; }

// Only a digital driver is ever handed out. The other two are set to null rather than left alone,
// so the caller does not read an uninitialised handle.
void AIL_quick_handles(HDIGDRIVER* digital, void** midi, void** dls) {
  if (digital != nullptr) *digital = Device().GetDriver();
  if (midi != nullptr) *midi = nullptr;
  if (dls != nullptr) *dls = nullptr;
}

void AIL_close_digital_driver(HDIGDRIVER driver) {
  if (CheckDriver(driver, "AIL_close_digital_driver")) Device().Record("AIL_close_digital_driver", driver);
}

void AIL_quick_shutdown() { Device().Shutdown(); }
void AIL_shutdown() { Device().Shutdown(); }
const char* AIL_last_error() { return Device().GetLastError().c_str(); }

void AIL_set_3D_distance_factor(HDIGDRIVER driver, float factor) {
  if (!CheckDriver(driver, "AIL_set_3D_distance_factor")) return;
  Device().distanceFactor = factor;
  Device().Record("AIL_set_3D_distance_factor", driver, {factor});
}

// The -1 for a wrong driver is the same answer the caller knows as "no room types".
int32_t AIL_room_type(HDIGDRIVER driver) {
  return CheckDriver(driver, "AIL_room_type") ? Device().roomType : -1;
}

void AIL_set_room_type(HDIGDRIVER driver, int32_t type) {
  if (!CheckDriver(driver, "AIL_set_room_type")) return;
  Device().roomType = type;
  Device().Record("AIL_set_room_type", driver, {static_cast<float>(type)});
}

int32_t AIL_active_sample_count(HDIGDRIVER driver) {
  return CheckDriver(driver, "AIL_active_sample_count") ? static_cast<int32_t>(Device().GetActiveSampleCount()) : 0;
}

// Asked from the directory, so that a size query does not read the file.
uint32_t AIL_file_size(const char* path) {
  std::optional<std::string> disk = DiskPath(path);
  std::error_code error;
  uintmax_t size = disk ? std::filesystem::file_size(*disk, error) : 0;
  // 0xFFFFFFFF is the failure answer, so a file of that size or more has to fail too: its size
  // would not fit or could not be told from an error. A missing file, a null path and a failed
  // size query end here as well.
  return !disk || error || size >= 0xFFFFFFFF ? 0xFFFFFFFF : static_cast<uint32_t>(size);
}

void* AIL_file_read(const char* path, void* destination) {
  std::optional<std::vector<uint8_t>> file = ReadWholeFile(path);
  if (!file) {
    Device().SetLastError("File not found");
    return nullptr;
  }
  // A caller's own buffer must have room for the whole file, as no length is passed with it;
  // AIL_file_size gives the size needed. Without a buffer the device allocates the block, and the
  // caller frees it with AIL_mem_free_lock.
  void* out = destination != nullptr ? destination : Device().Allocate(static_cast<uint32_t>(file->size()));
  if (out == nullptr) return nullptr;
  // An empty vector may have a null data pointer, which memcpy must not be given.
  if (!file->empty()) std::memcpy(out, file->data(), file->size());
  return out;
}

int32_t AIL_file_type(const void* data, uint32_t size) {
  WavInfo info;
  // A WAVE image is judged by its format tag alone: one with another tag is unknown and is not
  // tried as MPEG.
  if (WavInfo::Parse(data, size, info)) {
    if (info.format == WavInfo::FORMAT_PCM) return AILFILETYPE_PCM_WAV;
    if (info.format == WavInfo::FORMAT_ADPCM || info.format == WavInfo::FORMAT_IMA_ADPCM) {
      return AILFILETYPE_ADPCM_WAV;
    }
    return AILFILETYPE_UNKNOWN;
  }
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  // The size is tested before the bytes are touched, so short or empty data falls through to
  // unknown.
  bool id3 = size >= 3 && std::memcmp(bytes, "ID3", 3) == 0;
  // An MPEG frame starts with eleven set bits, so the second byte is masked to its top three: 0xFF
  // 0xFB matches, since 0xFB & 0xE0 is 0xE0.
  bool frame = size >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0;
  return id3 || frame ? AILFILETYPE_MPEG : AILFILETYPE_UNKNOWN;
}

// The call carries no size: an image in device memory is bounded by its
// block, any other by its own RIFF header.
static uint32_t ImageSize(const void* data) {
  uint32_t inBlock = Device().BytesInBlock(data);
  if (inBlock != 0) return inBlock;
  // Outside device memory at least eight bytes must be readable: the four-letter tag and the
  // little-endian length after it.
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  // The top byte is widened to unsigned first, as shifting a value of 0x80 or more by 24 would
  // overflow a signed int.
  uint32_t riff = bytes[4] | (bytes[5] << 8) | (bytes[6] << 16) | (static_cast<uint32_t>(bytes[7]) << 24);
  // The RIFF length leaves out its own eight-byte header, so a length of 36 means an image of 44
  // bytes. A length above the limit gives 0, which keeps the sum from wrapping round to a small
  // number.
  return riff > 0x7FFFFFF0u ? 0 : riff + 8;
}

// Fills `info` only when the image parses; on failure it is left as it was. The original pointer
// goes in last, and AIL_decompress_ADPCM later starts again from it.
int32_t AIL_WAV_info(const void* data, AILSOUNDINFO* info) {
  WavInfo wav;
  if (data == nullptr || info == nullptr || !WavInfo::Parse(data, ImageSize(data), wav)) return 0;
  // Samples of all channels together; a "fact" count from the file may not fit.
  uint64_t all = static_cast<uint64_t>(wav.samples) * static_cast<uint32_t>(wav.channels > 0 ? wav.channels : 1);
  // The product is formed in 64 bits and capped here: 1000 samples in 2 channels give 2000, while
  // a count too large for the field becomes UINT32_MAX instead of wrapping.
  uint32_t samples = static_cast<uint32_t>(std::min<uint64_t>(all, UINT32_MAX));
  *info = AILSOUNDINFO{wav.format, wav.data, wav.dataLength, wav.rate, wav.bits, wav.channels, samples, 0, data};
  return 1;
}

// Decodes the whole image again from `initial_ptr`, not from the data pointer and length in
// `info`. That image must therefore still be alive, and edits to the other fields have no effect.
int32_t AIL_decompress_ADPCM(const AILSOUNDINFO* info, void** output, uint32_t* outputSize) {
  if (info == nullptr || info->initial_ptr == nullptr) return 0;
  std::shared_ptr<const SoundPcm> pcm = SoundDecoder::DecodeAll(info->initial_ptr, ImageSize(info->initial_ptr));
  if (!pcm) Device().SetLastError("ADPCM data does not decode");
  // After a failed decode the pointer passed here is null, and PcmWave's answer is what the caller
  // gets.
  return PcmWave(pcm.get(), output, outputSize);
}

// The size comes from the caller here, so the data needs no RIFF header to be measured. The name
// and the callback are not used.
int32_t AIL_decompress_ASI(const void* data, uint32_t size, const char*, void** output, uint32_t* outputSize,
                           void*) {
  if (data == nullptr || size == 0) return 0;
  std::shared_ptr<const SoundPcm> pcm = SoundDecoder::DecodeAll(data, size);
  if (!pcm) Device().SetLastError("Compressed data does not decode");
  return PcmWave(pcm.get(), output, outputSize);
}

void* AIL_mem_alloc_lock(uint32_t size) { return Device().Allocate(size); }
void AIL_mem_free_lock(void* block) { Device().Free(block); }

HSAMPLE AIL_allocate_sample_handle(HDIGDRIVER driver) {
  if (!CheckDriver(driver, "AIL_allocate_sample_handle")) return nullptr;
  return Device().AllocateSample();
}

void AIL_release_sample_handle(HSAMPLE sample) {
  if (!Device().CheckSample(sample, "AIL_release_sample_handle")) return;
  // Recorded while the handle is still live, before the sample goes back to the device.
  Device().Record("AIL_release_sample_handle", sample);
  Device().ReleaseSample(sample);
}

// Loads a sound into a voice without starting it. Parsing and decoding both come before the first
// change to the voice, so a failed call leaves the previous sound and its state in place.
int32_t AIL_set_sample_file(HSAMPLE sample, const void* data, int32_t) {
  SoundSample* voice = Device().CheckSample(sample, "AIL_set_sample_file");
  if (voice == nullptr || data == nullptr) return 0;
  uint32_t size = ImageSize(data);
  WavInfo info;
  if (!WavInfo::Parse(data, size, info)) return 0;
  std::shared_ptr<const SoundPcm> pcm = Device().Decoded(data, size);
  if (!pcm) {
    Device().SetLastError("Sound data does not decode");
    return 0;
  }
  voice->info = info;
  voice->hasData = true;
  // The voice is ready but not playing, and the pause point of the previous sound must not carry
  // over to this one.
  voice->status = SMP_DONE;
  voice->pausedAtMs = 0;
  SoundCall call{"AIL_set_sample_file", reinterpret_cast<uintptr_t>(sample), {static_cast<float>(info.LengthMs())}};
  // The record shares ownership of the decoded sound, so the sound lives at least as long as that
  // record does.
  call.pcm = std::move(pcm);
  Device().Record(std::move(call));
  return 1;
}

void AIL_start_sample(HSAMPLE sample) {
  if (SoundSample* voice = Device().CheckSample(sample, "AIL_start_sample")) {
    Device().Start(*voice);
    Device().Record("AIL_start_sample", sample);
  }
}

void AIL_stop_sample(HSAMPLE sample) {
  if (SoundSample* voice = Device().CheckSample(sample, "AIL_stop_sample")) {
    Device().Stop(*voice);
    Device().Record("AIL_stop_sample", sample);
  }
}

uint32_t AIL_sample_status(HSAMPLE sample) {
  SoundSample* voice = Device().CheckSample(sample, "AIL_sample_status");
  // A handle that is not live reads as free, so a caller polling for the end of a sound does not
  // wait on it for ever.
  return voice != nullptr ? Device().Status(*voice) : SMP_FREE;
}

void AIL_set_sample_loop_count(HSAMPLE sample, int32_t count) {
  if (SoundSample* voice = Device().CheckSample(sample, "AIL_set_sample_loop_count")) {
    // A negative count plays once; 0 is stored as it is. The record keeps the number the caller
    // passed, not the adjusted one.
    voice->loopCount = count < 0 ? 1 : count;
    Device().Record("AIL_set_sample_loop_count", sample, {static_cast<float>(count)});
  }
}

// Byte positions count bytes of the sound data.
void AIL_set_sample_position(HSAMPLE sample, uint32_t bytes) {
  SoundSample* voice = Device().CheckSample(sample, "AIL_set_sample_position");
  if (voice == nullptr) return;
  uint32_t rateBytes = voice->info.rate * voice->info.channels * (voice->info.bits / 8u);
  // At 44100 Hz, 2 channels and 16 bits a second is 176400 bytes, so byte 88200 becomes 500 ms.
  // The multiplication is done in 64 bits because bytes * 1000 passes 32 bits after about 4.3
  // million bytes. A byte rate of zero gives the start instead of a division by zero.
  uint32_t ms = rateBytes == 0 ? 0 : static_cast<uint32_t>(static_cast<uint64_t>(bytes) * 1000 / rateBytes);
  Device().SetPositionMs(*voice, ms);
  Device().Record("AIL_set_sample_position", sample, {static_cast<float>(bytes)});
}

uint32_t AIL_sample_position(HSAMPLE sample) {
  SoundSample* voice = Device().CheckSample(sample, "AIL_sample_position");
  if (voice == nullptr) return 0;
  uint64_t rateBytes = static_cast<uint64_t>(voice->info.rate) * voice->info.channels * (voice->info.bits / 8u);
  // The way back from milliseconds to bytes. Both directions round down, so a position need not
  // read back as it was set: at 176400 bytes a second, byte 1000 is kept as 5 ms and read as 882.
  return static_cast<uint32_t>(Device().PositionMs(*voice) * rateBytes / 1000);
}

void AIL_set_sample_ms_position(HSAMPLE sample, int32_t ms) {
  if (SoundSample* voice = Device().CheckSample(sample, "AIL_set_sample_ms_position")) {
    // A negative time means the start; cast directly, it would become a huge position.
    Device().SetPositionMs(*voice, ms < 0 ? 0 : static_cast<uint32_t>(ms));
    Device().Record("AIL_set_sample_ms_position", sample, {static_cast<float>(ms)});
  }
}

// Both times come from the loaded sound: its length from the header and the place from the device.
// For a handle that is not live neither output is written, so the caller should set them
// beforehand.
void AIL_sample_ms_position(HSAMPLE sample, int32_t* total, int32_t* current) {
  SoundSample* voice = Device().CheckSample(sample, "AIL_sample_ms_position");
  if (voice == nullptr) return;
  if (total != nullptr) *total = static_cast<int32_t>(voice->info.LengthMs());
  if (current != nullptr) *current = static_cast<int32_t>(Device().PositionMs(*voice));
}

namespace {
// Reads the property into `result`, sets it from `value`, reads it again into
// `newValue`; each may be null.
void ExchangeProperty(std::map<std::string, uint32_t>& properties, const char* name, void* result,
                      const void* value, void* newValue) {
  // Indexing the map creates a missing entry with the value 0, so any name is accepted and one
  // never set reads as 0.
  uint32_t& stored = properties[name];
  // The old value is copied out before the new one goes in. `result` and `value` must therefore be
  // different variables, or the old value would overwrite the new one before it is stored.
  if (result != nullptr) std::memcpy(result, &stored, sizeof(stored));
  if (value != nullptr) std::memcpy(&stored, value, sizeof(stored));
  if (newValue != nullptr) std::memcpy(newValue, &stored, sizeof(stored));
}

// Properties are kept as four raw bytes. Copying them into a float keeps the bits, whereas a cast
// from the integer would change them: 1.0f is held as 0x3F800000.
float AsFloat(const void* value) {
  float number;
  std::memcpy(&number, value, sizeof(number));
  return number;
}
}  // namespace

int32_t AIL_output_filter_driver_property(HDIGDRIVER driver, const char* name, void* result, const void* value,
                                          void* newValue) {
  if (!CheckDriver(driver, "AIL_output_filter_driver_property") || name == nullptr) return 0;
  ExchangeProperty(driver->properties, name, result, value, newValue);
  // Only a call that sets something is recorded; a plain read leaves no trace.
  if (value != nullptr) Device().Record("AIL_output_filter_driver_property", driver, {AsFloat(value)});
  return 1;
}

int32_t AIL_sample_stage_property(HSAMPLE sample, int32_t stage, const char* name, void* result, const void* value,
                                  void* newValue) {
  SoundSample* voice = Device().CheckSample(sample, "AIL_sample_stage_property");
  // Every stage but the filter is refused before the map is touched, so a refused call creates no
  // entry.
  if (voice == nullptr || stage != SP_FILTER || name == nullptr) return 0;
  ExchangeProperty(voice->properties, name, result, value, newValue);
  if (value != nullptr) Device().Record("AIL_sample_stage_property", sample, {static_cast<float>(stage), AsFloat(value)});
  return 1;
}

void AIL_set_sample_volume_levels(HSAMPLE sample, float left, float right) {
  if (SoundSample* voice = Device().CheckSample(sample, "AIL_set_sample_volume_levels")) {
    voice->volume[0] = left;
    voice->volume[1] = right;
    Device().Record("AIL_set_sample_volume_levels", sample, {left, right});
  }
}

void AIL_sample_volume_levels(HSAMPLE sample, float* left, float* right) {
  if (SoundSample* voice = Device().CheckSample(sample, "AIL_sample_volume_levels")) {
    Put(left, voice->volume[0]);
    Put(right, voice->volume[1]);
  }
}

void AIL_set_sample_playback_rate(HSAMPLE sample, int32_t rate) {
  if (SoundSample* voice = Device().CheckSample(sample, "AIL_set_sample_playback_rate")) {
    voice->playbackRate = rate;
    Device().Record("AIL_set_sample_playback_rate", sample, {static_cast<float>(rate)});
  }
}

int32_t AIL_sample_playback_rate(HSAMPLE sample) {
  SoundSample* voice = Device().CheckSample(sample, "AIL_sample_playback_rate");
  if (voice == nullptr) return 0;
  // A stored rate of 0 stands for "no override" and answers with the rate of the loaded sound.
  // Setting 0 thus makes this read the sound's own rate again.
  return voice->playbackRate != 0 ? voice->playbackRate : static_cast<int32_t>(voice->info.rate);
}

void AIL_set_sample_3D_position(HSAMPLE sample, float x, float y, float z) {
  if (SoundSample* voice = Device().CheckSample(sample, "AIL_set_sample_3D_position")) {
    voice->position[0] = x, voice->position[1] = y, voice->position[2] = z;
    Device().Record("AIL_set_sample_3D_position", sample, {x, y, z});
  }
}

void AIL_sample_3D_position(HSAMPLE sample, float* x, float* y, float* z) {
  if (SoundSample* voice = Device().CheckSample(sample, "AIL_sample_3D_position")) PutThree(voice->position, x, y, z);
}

void AIL_set_sample_3D_velocity_vector(HSAMPLE sample, float x, float y, float z) {
  if (SoundSample* voice = Device().CheckSample(sample, "AIL_set_sample_3D_velocity_vector")) {
    voice->velocity[0] = x, voice->velocity[1] = y, voice->velocity[2] = z;
    Device().Record("AIL_set_sample_3D_velocity_vector", sample, {x, y, z});
  }
}

void AIL_sample_3D_velocity(HSAMPLE sample, float* x, float* y, float* z) {
  if (SoundSample* voice = Device().CheckSample(sample, "AIL_sample_3D_velocity")) PutThree(voice->velocity, x, y, z);
}

// All six numbers share one array: the f triple in places 0 to 2, the u triple in 3 to 5. The
// getter relies on that order when it reads the second triple from offset 3.
void AIL_set_sample_3D_orientation(HSAMPLE sample, float fx, float fy, float fz, float ux, float uy, float uz) {
  if (SoundSample* voice = Device().CheckSample(sample, "AIL_set_sample_3D_orientation")) {
    const float values[6] = {fx, fy, fz, ux, uy, uz};
    std::memcpy(voice->orientation, values, sizeof(values));
    Device().Record("AIL_set_sample_3D_orientation", sample, {fx, fy, fz, ux, uy, uz});
  }
}

void AIL_sample_3D_orientation(HSAMPLE sample, float* fx, float* fy, float* fz, float* ux, float* uy, float* uz) {
  if (SoundSample* voice = Device().CheckSample(sample, "AIL_sample_3D_orientation")) {
    PutThree(voice->orientation, fx, fy, fz);
    PutThree(voice->orientation + 3, ux, uy, uz);
  }
}

void AIL_set_sample_3D_cone(HSAMPLE sample, float inner, float outer, float outerGain) {
  if (SoundSample* voice = Device().CheckSample(sample, "AIL_set_sample_3D_cone")) {
    voice->cone[0] = inner, voice->cone[1] = outer, voice->cone[2] = outerGain;
    Device().Record("AIL_set_sample_3D_cone", sample, {inner, outer, outerGain});
  }
}

void AIL_sample_3D_cone(HSAMPLE sample, float* inner, float* outer, float* outerGain) {
  if (SoundSample* voice = Device().CheckSample(sample, "AIL_sample_3D_cone")) {
    PutThree(voice->cone, inner, outer, outerGain);
  }
}

void AIL_set_sample_3D_distances(HSAMPLE sample, float maximum, float minimum, int32_t autoAttenuate) {
  if (SoundSample* voice = Device().CheckSample(sample, "AIL_set_sample_3D_distances")) {
    // The maximum is stored first, in the order of the arguments; the getter reads the two back
    // from the same places.
    voice->distances[0] = maximum, voice->distances[1] = minimum;
    Device().Record("AIL_set_sample_3D_distances", sample, {maximum, minimum, static_cast<float>(autoAttenuate)});
  }
}

void AIL_sample_3D_distances(HSAMPLE sample, float* maximum, float* minimum, int32_t* autoAttenuate) {
  if (SoundSample* voice = Device().CheckSample(sample, "AIL_sample_3D_distances")) {
    Put(maximum, voice->distances[0]);
    Put(minimum, voice->distances[1]);
    if (autoAttenuate != nullptr) *autoAttenuate = 1;
  }
}

void AIL_set_sample_reverb_levels(HSAMPLE sample, float dry, float wet) {
  if (SoundSample* voice = Device().CheckSample(sample, "AIL_set_sample_reverb_levels")) {
    voice->reverb[0] = dry, voice->reverb[1] = wet;
    Device().Record("AIL_set_sample_reverb_levels", sample, {dry, wet});
  }
}

void AIL_sample_reverb_levels(HSAMPLE sample, float* dry, float* wet) {
  if (SoundSample* voice = Device().CheckSample(sample, "AIL_sample_reverb_levels")) {
    Put(dry, voice->reverb[0]);
    Put(wet, voice->reverb[1]);
  }
}

void AIL_set_sample_occlusion(HSAMPLE sample, float occlusion) {
  if (SoundSample* voice = Device().CheckSample(sample, "AIL_set_sample_occlusion")) {
    voice->occlusion = occlusion;
    Device().Record("AIL_set_sample_occlusion", sample, {occlusion});
  }
}

float AIL_sample_occlusion(HSAMPLE sample) {
  SoundSample* voice = Device().CheckSample(sample, "AIL_sample_occlusion");
  // An unusable handle gives 0, the same as a stored 0; the last error tells them apart.
  return voice != nullptr ? voice->occlusion : 0.0f;
}

void AIL_set_sample_obstruction(HSAMPLE sample, float obstruction) {
  if (SoundSample* voice = Device().CheckSample(sample, "AIL_set_sample_obstruction")) {
    voice->obstruction = obstruction;
    Device().Record("AIL_set_sample_obstruction", sample, {obstruction});
  }
}

float AIL_sample_obstruction(HSAMPLE sample) {
  SoundSample* voice = Device().CheckSample(sample, "AIL_sample_obstruction");
  return voice != nullptr ? voice->obstruction : 0.0f;
}

HSTREAM AIL_open_stream(HDIGDRIVER driver, const char* path, int32_t) {
  if (!CheckDriver(driver, "AIL_open_stream")) return nullptr;
  std::optional<std::vector<uint8_t>> file = ReadWholeFile(path);
  if (!file) {
    Device().SetLastError("File not found");
    return nullptr;
  }
  // The file's bytes are moved into the device, so the stream needs neither the path nor the file
  // afterwards.
  return Device().OpenStream(std::move(*file));
}

void AIL_close_stream(HSTREAM stream) {
  if (SoundStream* voice = Device().CheckStream(stream, "AIL_close_stream")) {
    // Recorded before the close, while the handle still names a live stream.
    Device().Record("AIL_close_stream", stream);
    Device().CloseStream(voice);
  }
}

void AIL_start_stream(HSTREAM stream) {
  if (SoundStream* voice = Device().CheckStream(stream, "AIL_start_stream")) {
    // The sample is used without a null check, here and in the other stream calls: each live
    // stream must own one.
    Device().Start(*voice->sample);
    Device().Record("AIL_start_stream", stream);
  }
}

// 1 pauses, 0 resumes.
void AIL_pause_stream(HSTREAM stream, int32_t onOff) {
  if (SoundStream* voice = Device().CheckStream(stream, "AIL_pause_stream")) {
    // Any value but 0 pauses. Pausing and resuming are the same Stop and Start that the sample
    // calls use, so resuming goes on from wherever Stop left the sample.
    onOff ? Device().Stop(*voice->sample) : Device().Start(*voice->sample);
    Device().Record("AIL_pause_stream", stream, {static_cast<float>(onOff)});
  }
}

void AIL_set_stream_loop_count(HSTREAM stream, int32_t count) {
  if (SoundStream* voice = Device().CheckStream(stream, "AIL_set_stream_loop_count")) {
    // The same rule as for a sample: a negative count becomes 1, while the record keeps the number
    // passed in.
    voice->sample->loopCount = count < 0 ? 1 : count;
    Device().Record("AIL_set_stream_loop_count", stream, {static_cast<float>(count)});
  }
}

uint32_t AIL_stream_status(HSTREAM stream) {
  SoundStream* voice = Device().CheckStream(stream, "AIL_stream_status");
  return voice != nullptr ? Device().Status(*voice->sample) : SMP_FREE;
}

HSAMPLE AIL_stream_sample_handle(HSTREAM stream) {
  SoundStream* voice = Device().CheckStream(stream, "AIL_stream_sample_handle");
  // This is the stream's own sample, not a copy, so volume or 3D settings made through the handle
  // act on the stream.
  return voice != nullptr ? voice->sample : nullptr;
}

void AIL_set_stream_ms_position(HSTREAM stream, int32_t ms) {
  if (SoundStream* voice = Device().CheckStream(stream, "AIL_set_stream_ms_position")) {
    Device().SetPositionMs(*voice->sample, ms < 0 ? 0 : static_cast<uint32_t>(ms));
    Device().Record("AIL_set_stream_ms_position", stream, {static_cast<float>(ms)});
  }
}

void AIL_set_stream_position(HSTREAM stream, int32_t bytes) {
  if (SoundStream* voice = Device().CheckStream(stream, "AIL_set_stream_position")) {
    // Goes through the sample call, which turns bytes into milliseconds and makes the record. The
    // call is thus recorded under the sample's name and handle, not the stream's.
    AIL_set_sample_position(voice->sample, bytes < 0 ? 0 : static_cast<uint32_t>(bytes));
  }
}

int32_t AIL_stream_position(HSTREAM stream) {
  SoundStream* voice = Device().CheckStream(stream, "AIL_stream_position");
  // Bytes worked out from the sample's time, with the same rounding down as AIL_sample_position.
  return voice != nullptr ? static_cast<int32_t>(AIL_sample_position(voice->sample)) : 0;
}

void AIL_stream_ms_position(HSTREAM stream, int32_t* total, int32_t* current) {
  if (SoundStream* voice = Device().CheckStream(stream, "AIL_stream_ms_position")) {
    // The outputs stay untouched when the stream is not live, as they do for a sample.
    AIL_sample_ms_position(voice->sample, total, current);
  }
}

void AIL_set_listener_3D_position(HDIGDRIVER driver, float x, float y, float z) {
  if (!CheckDriver(driver, "AIL_set_listener_3D_position")) return;
  // The pointer leads to the device's own numbers, so writing through it is what moves the
  // listener.
  float* position = Device().ListenerPosition();
  position[0] = x, position[1] = y, position[2] = z;
  Device().Record("AIL_set_listener_3D_position", driver, {x, y, z});
}

void AIL_listener_3D_position(HDIGDRIVER driver, float* x, float* y, float* z) {
  if (CheckDriver(driver, "AIL_listener_3D_position")) PutThree(Device().ListenerPosition(), x, y, z);
}

void AIL_set_listener_3D_velocity_vector(HDIGDRIVER driver, float x, float y, float z) {
  if (!CheckDriver(driver, "AIL_set_listener_3D_velocity_vector")) return;
  float* velocity = Device().ListenerVelocity();
  velocity[0] = x, velocity[1] = y, velocity[2] = z;
  Device().Record("AIL_set_listener_3D_velocity_vector", driver, {x, y, z});
}

void AIL_listener_3D_velocity(HDIGDRIVER driver, float* x, float* y, float* z) {
  if (CheckDriver(driver, "AIL_listener_3D_velocity")) PutThree(Device().ListenerVelocity(), x, y, z);
}

void AIL_set_listener_3D_orientation(HDIGDRIVER driver, float fx, float fy, float fz, float ux, float uy,
                                     float uz) {
  if (!CheckDriver(driver, "AIL_set_listener_3D_orientation")) return;
  const float values[6] = {fx, fy, fz, ux, uy, uz};
  // Copies six floats, so the device's array must hold at least that many, in the layout used for
  // a sample: the f triple, then the u triple.
  std::memcpy(Device().ListenerOrientation(), values, sizeof(values));
  Device().Record("AIL_set_listener_3D_orientation", driver, {fx, fy, fz, ux, uy, uz});
}

void AIL_listener_3D_orientation(HDIGDRIVER driver, float* fx, float* fy, float* fz, float* ux, float* uy,
                                 float* uz) {
  if (!CheckDriver(driver, "AIL_listener_3D_orientation")) return;
  PutThree(Device().ListenerOrientation(), fx, fy, fz);
  PutThree(Device().ListenerOrientation() + 3, ux, uy, uz);
}
