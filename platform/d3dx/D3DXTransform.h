#pragma once
// The vector, quaternion and affine-transformation helpers of D3DX, on
// row vectors (v' = v * M).
#include "platform/d3dx/D3DXEffectTypes.h"

struct D3DXVECTOR3 {
  float x, y, z;
};

struct D3DXQUATERNION {
  float x, y, z, w;
};

// The rotation by angle radians about the axis (normalised here).
D3DXQUATERNION* D3DXQuaternionRotationAxis(D3DXQUATERNION* out, const D3DXVECTOR3* axis, float angle);
// Msc^-1 * Ms * Msc * Mrc^-1 * Mr * Mrc * Mt: scaling about the scaling
// centre, rotation about the rotation centre, then translation. Null
// arguments stand for no centre, unit scaling, no rotation and no
// translation; the scaling rotation is not supported and must be null.
D3DXMATRIX* D3DXMatrixTransformation(D3DXMATRIX* out, const D3DXVECTOR3* scalingCenter,
                                     const D3DXQUATERNION* scalingRotation, const D3DXVECTOR3* scaling,
                                     const D3DXVECTOR3* rotationCenter, const D3DXQUATERNION* rotation,
                                     const D3DXVECTOR3* translation);
// (v, 1) * M, divided by the resulting w.
D3DXVECTOR3* D3DXVec3TransformCoord(D3DXVECTOR3* out, const D3DXVECTOR3* v, const D3DXMATRIX* m);
