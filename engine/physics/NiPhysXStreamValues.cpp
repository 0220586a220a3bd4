/*
 * Reads and writes SDK vectors and poses as plain float arrays. Each reader fills a local array
 * first, so a failed read returns false and leaves the caller's value untouched.
 */
#include "engine/physics/NiPhysXStreamValues.h"

#include "engine/scene/NiNIFStream.h"

bool ReadVec3(NiNIFStream& stream, NxVec3& v) {
  float f[3];
  if (!stream.ReadValues(f, 3)) return false;
  v = NxVec3(f[0], f[1], f[2]);
  return true;
}

void WriteVec3(NiNIFStream& stream, const NxVec3& v) {
  const float f[3] = {v.x, v.y, v.z};
  stream.WriteValues(f, 3);
}

bool ReadPose(NiNIFStream& stream, NxMat34& pose) {
  float f[12];
  if (!stream.ReadValues(f, 12)) return false;
  // Index i maps to row i / 3 and column i % 3, so f[5] lands in m[1][2]. WritePose uses the same
  // mapping.
  for (int i = 0; i < 9; ++i) pose.M.m[i / 3][i % 3] = f[i];
  pose.t = NxVec3(f[9], f[10], f[11]);
  return true;
}

void WritePose(NiNIFStream& stream, const NxMat34& pose) {
  float f[12];
  for (int i = 0; i < 9; ++i) f[i] = pose.M.m[i / 3][i % 3];
  f[9] = pose.t.x;
  f[10] = pose.t.y;
  f[11] = pose.t.z;
  stream.WriteValues(f, 12);
}
