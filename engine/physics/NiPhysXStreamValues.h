#pragma once
// SDK values in the physics classes' scene-file blocks: vectors as three
// floats, poses as the rotation row by row then the translation.
#include "platform/physics/NxTypes.h"

class NiNIFStream;

bool ReadVec3(NiNIFStream& stream, NxVec3& v);
void WriteVec3(NiNIFStream& stream, const NxVec3& v);
bool ReadPose(NiNIFStream& stream, NxMat34& pose);
void WritePose(NiNIFStream& stream, const NxMat34& pose);
