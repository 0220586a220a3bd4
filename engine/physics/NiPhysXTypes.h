/*
 * The argument type picks the overload: ToNi takes SDK values and ToNx engine values. QuaternionOf
 * and RotationOf also change the form of a rotation.
 */
#pragma once
// Conversions between the SDK's value types and the engine's.
#include "engine/system/NiMatrix3.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiQuaternion.h"
#include "platform/physics/NxTypes.h"

inline NiPoint3 ToNi(const NxVec3& v) { return NiPoint3(v.x, v.y, v.z); }
inline NxVec3 ToNx(const NiPoint3& p) { return NxVec3(p.x, p.y, p.z); }
NiMatrix3 ToNi(const NxMat33& m);
NxMat33 ToNx(const NiMatrix3& m);
NiQuaternion QuaternionOf(const NxMat33& m);
NiMatrix3 RotationOf(const NiQuaternion& q);
