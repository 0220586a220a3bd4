#pragma once
// The pair routines of the collision walks, by collision mode: volume
// against volume, volume against the other object's triangles. Find forms
// fill the record and run the collide callbacks; test forms only answer.
#include <cstdint>

class NiAVObject;
class NiPoint3;
struct NiCollisionIntersect;

// Both objects' world volumes (a shared sphere of the world bound stands in
// for a side without one); two moving world bounds when neither has one.
bool NiFindABVCollision(float fTime, NiAVObject* pkObject0, NiAVObject* pkObject1, float& fIntrTime,
                        NiPoint3& kIntrPt, bool bCalcNormals, NiPoint3& kNormal0, NiPoint3& kNormal1);
bool NiTestABVCollision(float fTime, NiAVObject* pkObject0, NiAVObject* pkObject1);

// The volume side is object 0 unless its mode tests triangles or a box
// tree. Returns 1 when a callback stopped the whole walk (find) or a hit
// counts (test), else 0; bCollided tells whether anything touched.
int32_t NiFindABVTriCollision(float fTime, NiAVObject* pkObject0, NiAVObject* pkObject1, bool bCalcNormals,
                              NiCollisionIntersect& kIntersect, bool& bCollided);
int32_t NiTestABVTriCollision(float fTime, NiAVObject* pkObject0, NiAVObject* pkObject1, bool& bCollided);

// Every triangle of object 0 against every triangle of object 1 (world
// vertices already current). The find form returns 1 when a callback stopped
// the walk; the test form always 0, stopping at the first touching pair.
int32_t NiFindTriTriCollision(float fTime, NiAVObject* pkObject0, NiAVObject* pkObject1, bool bCalcNormals,
                              NiCollisionIntersect& kIntersect, bool& bCollided);
int32_t NiTestTriTriCollision(float fTime, NiAVObject* pkObject0, NiAVObject* pkObject1, bool& bCollided);
