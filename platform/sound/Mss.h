#pragma once
// The sound-system calls the audio back-end makes, declared in the shape it
// uses them. Handles are opaque; a handle that is not live fails the call
// and sets the last error.
#include <cstdint>

struct SoundDriver;
struct SoundSample;
struct SoundStream;
using HDIGDRIVER = SoundDriver*;
using HSAMPLE = SoundSample*;
using HSTREAM = SoundStream*;

// What AIL_WAV_info reports of a WAVE image; `samples` counts the samples of
// all channels together.
struct AILSOUNDINFO {
  int32_t format;
  const void* data_ptr;
  uint32_t data_len;
  uint32_t rate;
  int32_t bits;
  int32_t channels;
  uint32_t samples;
  uint32_t block_size;
  const void* initial_ptr;
};

// Voice status numbers.
enum : uint32_t { SMP_FREE = 1, SMP_DONE = 2, SMP_PLAYING = 4, SMP_STOPPED = 8, SMP_PLAYINGBUTRELEASED = 16 };

// File types.
enum : int32_t { AILFILETYPE_UNKNOWN = 0, AILFILETYPE_PCM_WAV = 1, AILFILETYPE_ADPCM_WAV = 2, AILFILETYPE_MPEG = 13 };

void AIL_set_redist_directory(const char* folder);
// 1 on success, 0 on failure.
int32_t AIL_quick_startup(int32_t useDigital, int32_t useMidi, uint32_t rate, int32_t bits, int32_t channels);
void AIL_quick_handles(HDIGDRIVER* digital, void** midi, void** dls);
void AIL_close_digital_driver(HDIGDRIVER driver);
void AIL_quick_shutdown();
void AIL_shutdown();
const char* AIL_last_error();
void AIL_set_3D_distance_factor(HDIGDRIVER driver, float factor);
// -1 when the device has no room types.
int32_t AIL_room_type(HDIGDRIVER driver);
void AIL_set_room_type(HDIGDRIVER driver, int32_t type);
int32_t AIL_active_sample_count(HDIGDRIVER driver);

uint32_t AIL_file_size(const char* path);
// The whole file in device memory (free with AIL_mem_free_lock); null when
// it cannot be read.
void* AIL_file_read(const char* path, void* destination);
int32_t AIL_file_type(const void* data, uint32_t size);
int32_t AIL_WAV_info(const void* data, AILSOUNDINFO* info);
// Decoders: a PCM WAVE image of silence of the right length, in device
// memory.
int32_t AIL_decompress_ADPCM(const AILSOUNDINFO* info, void** output, uint32_t* outputSize);
int32_t AIL_decompress_ASI(const void* data, uint32_t size, const char* name, void** output, uint32_t* outputSize,
                           void* callback);
void* AIL_mem_alloc_lock(uint32_t size);
void AIL_mem_free_lock(void* block);

HSAMPLE AIL_allocate_sample_handle(HDIGDRIVER driver);
void AIL_release_sample_handle(HSAMPLE sample);
int32_t AIL_set_sample_file(HSAMPLE sample, const void* data, int32_t block);
void AIL_start_sample(HSAMPLE sample);
void AIL_stop_sample(HSAMPLE sample);
uint32_t AIL_sample_status(HSAMPLE sample);
void AIL_set_sample_loop_count(HSAMPLE sample, int32_t count);
void AIL_set_sample_position(HSAMPLE sample, uint32_t bytes);
uint32_t AIL_sample_position(HSAMPLE sample);
void AIL_set_sample_ms_position(HSAMPLE sample, int32_t ms);
void AIL_sample_ms_position(HSAMPLE sample, int32_t* total, int32_t* current);
void AIL_set_sample_volume_levels(HSAMPLE sample, float left, float right);
void AIL_sample_volume_levels(HSAMPLE sample, float* left, float* right);
void AIL_set_sample_playback_rate(HSAMPLE sample, int32_t rate);
int32_t AIL_sample_playback_rate(HSAMPLE sample);
void AIL_set_sample_3D_position(HSAMPLE sample, float x, float y, float z);
void AIL_sample_3D_position(HSAMPLE sample, float* x, float* y, float* z);
void AIL_set_sample_3D_velocity_vector(HSAMPLE sample, float x, float y, float z);
void AIL_sample_3D_velocity(HSAMPLE sample, float* x, float* y, float* z);
void AIL_set_sample_3D_orientation(HSAMPLE sample, float fx, float fy, float fz, float ux, float uy, float uz);
void AIL_sample_3D_orientation(HSAMPLE sample, float* fx, float* fy, float* fz, float* ux, float* uy, float* uz);
void AIL_set_sample_3D_cone(HSAMPLE sample, float inner, float outer, float outerGain);
void AIL_sample_3D_cone(HSAMPLE sample, float* inner, float* outer, float* outerGain);
void AIL_set_sample_3D_distances(HSAMPLE sample, float maximum, float minimum, int32_t autoAttenuate);
void AIL_sample_3D_distances(HSAMPLE sample, float* maximum, float* minimum, int32_t* autoAttenuate);
void AIL_set_sample_reverb_levels(HSAMPLE sample, float dry, float wet);
void AIL_sample_reverb_levels(HSAMPLE sample, float* dry, float* wet);
void AIL_set_sample_occlusion(HSAMPLE sample, float occlusion);
float AIL_sample_occlusion(HSAMPLE sample);
void AIL_set_sample_obstruction(HSAMPLE sample, float obstruction);
float AIL_sample_obstruction(HSAMPLE sample);
// The same for a property of the driver's output filter (any name).
int32_t AIL_output_filter_driver_property(HDIGDRIVER driver, const char* name, void* result, const void* value,
                                          void* newValue);
// Reads a property of a sample's processing stage into `result`, then sets
// it from `value`; each of the two may be null. Values are four bytes.
// Answers 0 for a stage other than the voice filter stage or an unknown
// handle.
constexpr int32_t SP_FILTER = 10;
int32_t AIL_sample_stage_property(HSAMPLE sample, int32_t stage, const char* name, void* result, const void* value,
                                  void* newValue);

HSTREAM AIL_open_stream(HDIGDRIVER driver, const char* path, int32_t memory);
void AIL_close_stream(HSTREAM stream);
void AIL_start_stream(HSTREAM stream);
void AIL_pause_stream(HSTREAM stream, int32_t onOff);
void AIL_set_stream_loop_count(HSTREAM stream, int32_t count);
uint32_t AIL_stream_status(HSTREAM stream);
HSAMPLE AIL_stream_sample_handle(HSTREAM stream);
void AIL_set_stream_ms_position(HSTREAM stream, int32_t ms);
// Position in bytes of the stream's data.
void AIL_set_stream_position(HSTREAM stream, int32_t bytes);
int32_t AIL_stream_position(HSTREAM stream);
void AIL_stream_ms_position(HSTREAM stream, int32_t* total, int32_t* current);

void AIL_set_listener_3D_position(HDIGDRIVER driver, float x, float y, float z);
void AIL_listener_3D_position(HDIGDRIVER driver, float* x, float* y, float* z);
void AIL_set_listener_3D_velocity_vector(HDIGDRIVER driver, float x, float y, float z);
void AIL_listener_3D_velocity(HDIGDRIVER driver, float* x, float* y, float* z);
void AIL_set_listener_3D_orientation(HDIGDRIVER driver, float fx, float fy, float fz, float ux, float uy, float uz);
void AIL_listener_3D_orientation(HDIGDRIVER driver, float* fx, float* fy, float* fz, float* ux, float* uy,
                                 float* uz);
