/*
 * Gives the numbers and plain records that pass between the renderer and a Direct3D 9 device.
 * Nearly all the constants are bare 32-bit integers, not enums, so the compiler cannot catch one
 * group used for another: D3DPOOL_MANAGED and D3DPT_POINTLIST are both 1. Some groups are bits to
 * be combined, others are single values to be compared, and a few mix both in one word. Field
 * order and width in the records are part of the interface, and for two of them the size is
 * checked at compile time.
 */
#pragma once
// Values and records of the Direct3D 9 interface that the renderer uses,
// with the numbers its callers rely on.
#include <cstdint>

#include "platform/win32/ComTypes.h"
#include "platform/win32/WindowHandle.h"

using D3DFORMAT = uint32_t;
using D3DCOLOR = uint32_t;

constexpr HRESULT D3D_OK = 0;
// Failure codes have the top bit set, so they are negative in a signed HRESULT and need the cast.
// The low half is the code proper: 0x086C in D3DERR_INVALIDCALL is 2156.
constexpr HRESULT D3DERR_OUTOFVIDEOMEMORY = static_cast<HRESULT>(0x8876017C);
constexpr HRESULT D3DERR_WRONGTEXTUREFORMAT = static_cast<HRESULT>(0x88760818);
constexpr HRESULT D3DERR_NOTFOUND = static_cast<HRESULT>(0x88760866);
constexpr HRESULT D3DERR_MOREDATA = static_cast<HRESULT>(0x88760867);
// Lost means the device cannot be reset yet; D3DERR_DEVICENOTRESET means it can be now. A caller
// waits on the first and calls Reset on the second.
constexpr HRESULT D3DERR_DEVICELOST = static_cast<HRESULT>(0x88760868);
constexpr HRESULT D3DERR_DEVICENOTRESET = static_cast<HRESULT>(0x88760869);
constexpr HRESULT D3DERR_NOTAVAILABLE = static_cast<HRESULT>(0x8876086A);
constexpr HRESULT D3DERR_INVALIDDEVICE = static_cast<HRESULT>(0x8876086B);
constexpr HRESULT D3DERR_INVALIDCALL = static_cast<HRESULT>(0x8876086C);

constexpr uint32_t D3D_SDK_VERSION = 32;

// Formats.
constexpr D3DFORMAT D3DFMT_UNKNOWN = 0;
// Names list channels from the highest bits down, so memory on a little-endian machine runs the
// other way: this one is stored blue, green, red, and D3DFMT_A8R8G8B8 blue, green, red, alpha.
constexpr D3DFORMAT D3DFMT_R8G8B8 = 20;
constexpr D3DFORMAT D3DFMT_A8R8G8B8 = 21;
constexpr D3DFORMAT D3DFMT_X8R8G8B8 = 22;
constexpr D3DFORMAT D3DFMT_R5G6B5 = 23;
constexpr D3DFORMAT D3DFMT_X1R5G5B5 = 24;
constexpr D3DFORMAT D3DFMT_A1R5G5B5 = 25;
constexpr D3DFORMAT D3DFMT_A4R4G4B4 = 26;
constexpr D3DFORMAT D3DFMT_R3G3B2 = 27;
constexpr D3DFORMAT D3DFMT_A8 = 28;
constexpr D3DFORMAT D3DFMT_A8R3G3B2 = 29;
constexpr D3DFORMAT D3DFMT_X4R4G4B4 = 30;
constexpr D3DFORMAT D3DFMT_A2B10G10R10 = 31;
// Stored red, green, blue, alpha in memory; copying to or from D3DFMT_A8R8G8B8 has to swap red and
// blue.
constexpr D3DFORMAT D3DFMT_A8B8G8R8 = 32;
constexpr D3DFORMAT D3DFMT_X8B8G8R8 = 33;
constexpr D3DFORMAT D3DFMT_G16R16 = 34;
constexpr D3DFORMAT D3DFMT_A2R10G10B10 = 35;
constexpr D3DFORMAT D3DFMT_A16B16G16R16 = 36;
constexpr D3DFORMAT D3DFMT_A8P8 = 40;
constexpr D3DFORMAT D3DFMT_P8 = 41;
constexpr D3DFORMAT D3DFMT_L8 = 50;
constexpr D3DFORMAT D3DFMT_A8L8 = 51;
constexpr D3DFORMAT D3DFMT_A4L4 = 52;
constexpr D3DFORMAT D3DFMT_V8U8 = 60;
constexpr D3DFORMAT D3DFMT_L6V5U5 = 61;
constexpr D3DFORMAT D3DFMT_X8L8V8U8 = 62;
constexpr D3DFORMAT D3DFMT_Q8W8V8U8 = 63;
constexpr D3DFORMAT D3DFMT_V16U16 = 64;
constexpr D3DFORMAT D3DFMT_A2W10V10U10 = 67;
// The CPU may lock this format and D3DFMT_D32F_LOCKABLE; plain D3DFMT_D16 has the same depth bits
// without that promise.
constexpr D3DFORMAT D3DFMT_D16_LOCKABLE = 70;
constexpr D3DFORMAT D3DFMT_D32 = 71;
constexpr D3DFORMAT D3DFMT_D15S1 = 73;
constexpr D3DFORMAT D3DFMT_D24S8 = 75;
constexpr D3DFORMAT D3DFMT_D24X8 = 77;
constexpr D3DFORMAT D3DFMT_D24X4S4 = 79;
constexpr D3DFORMAT D3DFMT_D16 = 80;
// A luminance format amid the depth formats: a range test from 70 to 83 would wrongly count it as
// depth.
constexpr D3DFORMAT D3DFMT_L16 = 81;
constexpr D3DFORMAT D3DFMT_D32F_LOCKABLE = 82;
constexpr D3DFORMAT D3DFMT_D24FS8 = 83;
// This and the two index formats describe buffer contents, not pixels. An index takes 2 bytes in
// D3DFMT_INDEX16 and 4 in D3DFMT_INDEX32.
constexpr D3DFORMAT D3DFMT_VERTEXDATA = 100;
constexpr D3DFORMAT D3DFMT_INDEX16 = 101;
constexpr D3DFORMAT D3DFMT_INDEX32 = 102;
constexpr D3DFORMAT D3DFMT_Q16W16V16U16 = 110;
constexpr D3DFORMAT D3DFMT_R16F = 111;
constexpr D3DFORMAT D3DFMT_G16R16F = 112;
constexpr D3DFORMAT D3DFMT_A16B16G16R16F = 113;
constexpr D3DFORMAT D3DFMT_R32F = 114;
constexpr D3DFORMAT D3DFMT_G32R32F = 115;
constexpr D3DFORMAT D3DFMT_A32B32G32R32F = 116;
constexpr D3DFORMAT D3DFMT_CxV8U8 = 117;
// Puts the first character in the lowest byte: 'D', 'X', 'T', '1' gives 0x31545844. The cast to
// uint8_t comes first so that a negative char does not spread its sign over the higher bytes.
constexpr D3DFORMAT MakeFourCC(char a, char b, char c, char d) {
  return static_cast<uint32_t>(static_cast<uint8_t>(a)) | static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24;
}
// Compressed in blocks of 4 by 4 pixels, 8 bytes each here and 16 in the other four. DXT2 is laid
// out like DXT3 and DXT4 like DXT5, but with colour already multiplied by alpha.
constexpr D3DFORMAT D3DFMT_DXT1 = MakeFourCC('D', 'X', 'T', '1');
constexpr D3DFORMAT D3DFMT_DXT2 = MakeFourCC('D', 'X', 'T', '2');
constexpr D3DFORMAT D3DFMT_DXT3 = MakeFourCC('D', 'X', 'T', '3');
constexpr D3DFORMAT D3DFMT_DXT4 = MakeFourCC('D', 'X', 'T', '4');
constexpr D3DFORMAT D3DFMT_DXT5 = MakeFourCC('D', 'X', 'T', '5');

// Device types, behaviour flags and resource kinds.
constexpr uint32_t D3DDEVTYPE_HAL = 1;
constexpr uint32_t D3DDEVTYPE_REF = 2;
// Without this flag Direct3D 9 may switch the calling thread's x87 unit to single precision, which
// changes the results of double arithmetic elsewhere.
constexpr uint32_t D3DCREATE_FPU_PRESERVE = 0x2;
constexpr uint32_t D3DCREATE_MULTITHREADED = 0x4;
constexpr uint32_t D3DCREATE_PUREDEVICE = 0x10;
// Device creation takes exactly one of the software, hardware and mixed flags;
// D3DCREATE_PUREDEVICE goes with the hardware one.
constexpr uint32_t D3DCREATE_SOFTWARE_VERTEXPROCESSING = 0x20;
constexpr uint32_t D3DCREATE_HARDWARE_VERTEXPROCESSING = 0x40;
constexpr uint32_t D3DCREATE_MIXED_VERTEXPROCESSING = 0x80;
constexpr uint32_t D3DQUERYTYPE_OCCLUSION = 9;
constexpr uint32_t D3DISSUE_END = 1;
constexpr uint32_t D3DISSUE_BEGIN = 2;
// Sends queued commands to the driver. A loop polling a query without it can wait on work that was
// never submitted.
constexpr uint32_t D3DGETDATA_FLUSH = 1;
constexpr uint32_t D3DRTYPE_SURFACE = 1;
constexpr uint32_t D3DRTYPE_VOLUME = 2;
constexpr uint32_t D3DRTYPE_TEXTURE = 3;
constexpr uint32_t D3DRTYPE_VOLUMETEXTURE = 4;
constexpr uint32_t D3DRTYPE_CUBETEXTURE = 5;
constexpr uint32_t D3DRTYPE_VERTEXBUFFER = 6;
constexpr uint32_t D3DRTYPE_INDEXBUFFER = 7;

// Usage, pools and locks.
constexpr uint32_t D3DUSAGE_RENDERTARGET = 0x1;
constexpr uint32_t D3DUSAGE_DEPTHSTENCIL = 0x2;
constexpr uint32_t D3DUSAGE_WRITEONLY = 0x8;
constexpr uint32_t D3DUSAGE_SOFTWAREPROCESSING = 0x10;
constexpr uint32_t D3DUSAGE_DYNAMIC = 0x200;
// The two query usages only ask a format check what a format supports; they are not for creating
// resources.
constexpr uint32_t D3DUSAGE_QUERY_FILTER = 0x20000;
constexpr uint32_t D3DUSAGE_QUERY_POSTPIXELSHADER_BLENDING = 0x80000;
// Resources in this pool must be released before a device Reset, while those in D3DPOOL_MANAGED
// survive it.
constexpr uint32_t D3DPOOL_DEFAULT = 0;
constexpr uint32_t D3DPOOL_MANAGED = 1;
constexpr uint32_t D3DPOOL_SYSTEMMEM = 2;
constexpr uint32_t D3DLOCK_READONLY = 0x10;
// A promise not to touch data that earlier draws may still read, so the lock need not wait.
// D3DLOCK_DISCARD gives up the old contents instead.
constexpr uint32_t D3DLOCK_NOOVERWRITE = 0x1000;
constexpr uint32_t D3DLOCK_DISCARD = 0x2000;

// Presentation.
constexpr uint32_t D3DSWAPEFFECT_DISCARD = 1;
constexpr uint32_t D3DSWAPEFFECT_FLIP = 2;
constexpr uint32_t D3DSWAPEFFECT_COPY = 3;
constexpr uint32_t D3DPRESENTFLAG_LOCKABLE_BACKBUFFER = 1;
constexpr uint32_t D3DPRESENT_INTERVAL_DEFAULT = 0;
constexpr uint32_t D3DPRESENT_INTERVAL_ONE = 1;
constexpr uint32_t D3DPRESENT_INTERVAL_TWO = 2;
// Intervals are bits, so they can be tested against PresentationIntervals in the capabilities; 4
// would be an interval of three.
constexpr uint32_t D3DPRESENT_INTERVAL_FOUR = 8;
constexpr uint32_t D3DPRESENT_INTERVAL_IMMEDIATE = 0x80000000;
constexpr uint32_t D3DMULTISAMPLE_NONE = 0;
constexpr uint32_t D3DMULTISAMPLE_NONMASKABLE = 1;
// Combined by OR: clearing colour, depth and stencil together is 7.
constexpr uint32_t D3DCLEAR_TARGET = 1;
constexpr uint32_t D3DCLEAR_ZBUFFER = 2;
constexpr uint32_t D3DCLEAR_STENCIL = 4;
constexpr uint32_t D3DTEXF_NONE = 0;
constexpr uint32_t D3DTEXF_POINT = 1;
constexpr uint32_t D3DTEXF_LINEAR = 2;

// Capability bits the renderer reads.
constexpr uint32_t D3DPTEXTURECAPS_POW2 = 0x2;
// Qualifies D3DPTEXTURECAPS_POW2 and means something only beside it: other sizes are then allowed
// under restrictions, such as clamped addressing and no mipmaps.
constexpr uint32_t D3DPTEXTURECAPS_NONPOW2CONDITIONAL = 0x100;
constexpr uint32_t D3DPTEXTURECAPS_PROJECTED = 0x400;
constexpr uint32_t D3DPTEXTURECAPS_VOLUMEMAP = 0x2000;
constexpr uint32_t D3DPTEXTURECAPS_MIPVOLUMEMAP = 0x4000;
constexpr uint32_t D3DPTEXTURECAPS_VOLUMEMAP_POW2 = 0x8000;
constexpr uint32_t D3DPTEXTURECAPS_MIPCUBEMAP = 0x10000;
constexpr uint32_t D3DCAPS2_DYNAMICTEXTURES = 0x20000000;
constexpr uint32_t D3DPMISCCAPS_INDEPENDENTWRITEMASKS = 0x40000;
constexpr uint32_t D3DPMISCCAPS_POSTBLENDSRGBCONVERT = 0x80000;
constexpr uint32_t D3DPRASTERCAPS_WFOG = 0x100000;
constexpr uint32_t D3DPRASTERCAPS_FOGTABLE = 0x100;
constexpr uint32_t D3DPTADDRESSCAPS_BORDER = 0x10;

// Primitives, vertex formats and declarations.
constexpr uint32_t D3DPT_POINTLIST = 1;
constexpr uint32_t D3DPT_LINELIST = 2;
constexpr uint32_t D3DPT_LINESTRIP = 3;
// Four triangles read 12 vertices as a list but only 6 as a strip or fan.
constexpr uint32_t D3DPT_TRIANGLELIST = 4;
constexpr uint32_t D3DPT_TRIANGLESTRIP = 5;
constexpr uint32_t D3DPT_TRIANGLEFAN = 6;
constexpr uint32_t D3DFVF_XYZ = 0x2;
constexpr uint32_t D3DFVF_XYZRHW = 0x4;
constexpr uint32_t D3DFVF_XYZB1 = 0x6;
constexpr uint32_t D3DFVF_XYZB2 = 0x8;
constexpr uint32_t D3DFVF_XYZB3 = 0xA;
constexpr uint32_t D3DFVF_XYZB4 = 0xC;
constexpr uint32_t D3DFVF_XYZB5 = 0xE;
constexpr uint32_t D3DFVF_XYZW = 0x4002;
// Position kinds are values within this mask, not separate bits: D3DFVF_XYZB1 (0x6) contains the
// bits of both D3DFVF_XYZ and D3DFVF_XYZRHW. Mask first, then compare for equality.
constexpr uint32_t D3DFVF_POSITION_MASK = 0x400E;
constexpr uint32_t D3DFVF_NORMAL = 0x10;
constexpr uint32_t D3DFVF_PSIZE = 0x20;
constexpr uint32_t D3DFVF_DIFFUSE = 0x40;
constexpr uint32_t D3DFVF_SPECULAR = 0x80;
constexpr uint32_t D3DFVF_TEXCOUNT_MASK = 0xF00;
// A format with 0x200 under the mask has 0x200 >> 8 = 2 texture coordinate sets.
constexpr uint32_t D3DFVF_TEXCOUNT_SHIFT = 8;
// The last blend value then holds four byte indices, not a weight, so with D3DFVF_XYZB4 three
// weights remain.
constexpr uint32_t D3DFVF_LASTBETA_UBYTE4 = 0x1000;
constexpr uint32_t D3DFVF_LASTBETA_D3DCOLOR = 0x8000;

// Components a type does not supply are filled from (0, 0, 0, 1), so one float x arrives as (x, 0,
// 0, 1).
constexpr uint32_t D3DDECLTYPE_FLOAT1 = 0;
constexpr uint32_t D3DDECLTYPE_FLOAT2 = 1;
constexpr uint32_t D3DDECLTYPE_FLOAT3 = 2;
constexpr uint32_t D3DDECLTYPE_FLOAT4 = 3;
constexpr uint32_t D3DDECLTYPE_D3DCOLOR = 4;
constexpr uint32_t D3DDECLTYPE_UBYTE4 = 5;
constexpr uint32_t D3DDECLTYPE_SHORT2 = 6;
constexpr uint32_t D3DDECLTYPE_SHORT4 = 7;
// The N types are scaled: byte 255 arrives as 1.0 here but as 255.0 from D3DDECLTYPE_UBYTE4.
constexpr uint32_t D3DDECLTYPE_UBYTE4N = 8;
constexpr uint32_t D3DDECLTYPE_SHORT2N = 9;
constexpr uint32_t D3DDECLTYPE_SHORT4N = 10;
constexpr uint32_t D3DDECLTYPE_USHORT2N = 11;
constexpr uint32_t D3DDECLTYPE_USHORT4N = 12;
constexpr uint32_t D3DDECLTYPE_UDEC3 = 13;
constexpr uint32_t D3DDECLTYPE_DEC3N = 14;
constexpr uint32_t D3DDECLTYPE_FLOAT16_2 = 15;
constexpr uint32_t D3DDECLTYPE_FLOAT16_4 = 16;
constexpr uint32_t D3DDECLTYPE_UNUSED = 17;

// States with numbers that callers name.
constexpr uint32_t D3DRS_ZENABLE = 7;
constexpr uint32_t D3DRS_FILLMODE = 8;
constexpr uint32_t D3DRS_SHADEMODE = 9;
constexpr uint32_t D3DRS_ZWRITEENABLE = 14;
constexpr uint32_t D3DRS_ALPHATESTENABLE = 15;
constexpr uint32_t D3DRS_SRCBLEND = 19;
constexpr uint32_t D3DRS_DESTBLEND = 20;
constexpr uint32_t D3DRS_CULLMODE = 22;
constexpr uint32_t D3DRS_ZFUNC = 23;
constexpr uint32_t D3DRS_ALPHAREF = 24;
constexpr uint32_t D3DRS_ALPHAFUNC = 25;
constexpr uint32_t D3DRS_DITHERENABLE = 26;
constexpr uint32_t D3DRS_ALPHABLENDENABLE = 27;
constexpr uint32_t D3DRS_FOGENABLE = 28;
constexpr uint32_t D3DRS_SPECULARENABLE = 29;
constexpr uint32_t D3DRS_FOGCOLOR = 34;
constexpr uint32_t D3DRS_TEXTUREFACTOR = 60;
constexpr uint32_t D3DRS_WRAP0 = 128;
// The wrap states are not contiguous: sets 0 to 7 are 128 to 135 and set 8 starts again at 198.
// Adding 9 to D3DRS_WRAP0 would hit D3DRS_LIGHTING.
constexpr uint32_t D3DRS_WRAP8 = 198;
constexpr uint32_t D3DRS_LIGHTING = 137;
constexpr uint32_t D3DRS_AMBIENT = 139;
constexpr uint32_t D3DRS_STENCILENABLE = 52;
constexpr uint32_t D3DRS_VERTEXBLEND = 151;
constexpr uint32_t D3DRS_COLORWRITEENABLE = 168;
constexpr uint32_t D3DRS_SCISSORTESTENABLE = 174;
constexpr uint32_t D3DCULL_NONE = 1;
constexpr uint32_t D3DCULL_CW = 2;
constexpr uint32_t D3DFILL_SOLID = 3;
constexpr uint32_t D3DRS_COUNT = 256;
constexpr uint32_t D3DTSS_COUNT = 33;
constexpr uint32_t D3DTSS_COLOROP = 1;
constexpr uint32_t D3DTSS_COLORARG1 = 2;
constexpr uint32_t D3DTSS_COLORARG2 = 3;
constexpr uint32_t D3DTSS_ALPHAOP = 4;
constexpr uint32_t D3DTSS_ALPHAARG1 = 5;
constexpr uint32_t D3DTSS_ALPHAARG2 = 6;
// The matrix and luminance states hold the bit pattern of a float, so 1.0 is set as 0x3F800000,
// not 1.
constexpr uint32_t D3DTSS_BUMPENVMAT00 = 7;
constexpr uint32_t D3DTSS_BUMPENVMAT01 = 8;
constexpr uint32_t D3DTSS_BUMPENVMAT10 = 9;
constexpr uint32_t D3DTSS_BUMPENVMAT11 = 10;
constexpr uint32_t D3DTSS_TEXCOORDINDEX = 11;
constexpr uint32_t D3DTSS_BUMPENVLSCALE = 22;
constexpr uint32_t D3DTSS_BUMPENVLOFFSET = 23;
constexpr uint32_t D3DTSS_TEXTURETRANSFORMFLAGS = 24;
constexpr uint32_t D3DTSS_RESULTARG = 28;
// Goes in the upper half of D3DTSS_TEXCOORDINDEX, with a set number in the lower. The modes are
// values, not flags: 0x30000 is reflection, not normal and position together.
constexpr uint32_t D3DTSS_TCI_CAMERASPACENORMAL = 0x10000;
constexpr uint32_t D3DTSS_TCI_CAMERASPACEPOSITION = 0x20000;
constexpr uint32_t D3DTSS_TCI_CAMERASPACEREFLECTIONVECTOR = 0x30000;
constexpr uint32_t D3DTTFF_DISABLE = 0;
constexpr uint32_t D3DTTFF_COUNT2 = 2;
constexpr uint32_t D3DTTFF_COUNT3 = 3;
// ORed onto a count: 0x103 passes three coordinates and divides by the third before the lookup.
constexpr uint32_t D3DTTFF_PROJECTED = 0x100;
// Ends the chain of stages: the one that has it as colour operation and all later ones are off.
constexpr uint32_t D3DTOP_DISABLE = 1;
constexpr uint32_t D3DTOP_SELECTARG1 = 2;
constexpr uint32_t D3DTOP_SELECTARG2 = 3;
constexpr uint32_t D3DTOP_MODULATE = 4;
constexpr uint32_t D3DTOP_MODULATE2X = 5;
constexpr uint32_t D3DTOP_ADD = 7;
constexpr uint32_t D3DTOP_BLENDTEXTUREALPHA = 13;
constexpr uint32_t D3DTOP_BUMPENVMAP = 22;
constexpr uint32_t D3DTOP_BUMPENVMAPLUMINANCE = 23;
// The bit for operation n is 1 << (n - 1): D3DTOP_BLENDTEXTUREALPHA is 13, hence 0x1000.
constexpr uint32_t D3DTEXOPCAPS_BLENDTEXTUREALPHA = 0x1000;
constexpr uint32_t D3DTEXOPCAPS_BUMPENVMAP = 0x200000;
constexpr uint32_t D3DTEXOPCAPS_BUMPENVMAPLUMINANCE = 0x400000;
constexpr uint32_t D3DTA_DIFFUSE = 0;
constexpr uint32_t D3DTA_CURRENT = 1;
constexpr uint32_t D3DTA_TEXTURE = 2;
constexpr uint32_t D3DTA_TFACTOR = 3;
constexpr uint32_t D3DTA_ALPHAREPLICATE = 0x20;
constexpr uint32_t D3DBLEND_ZERO = 1;
constexpr uint32_t D3DBLEND_ONE = 2;
constexpr uint32_t D3DBLEND_SRCCOLOR = 3;
constexpr uint32_t D3DBLEND_INVSRCCOLOR = 4;
// With D3DBLEND_INVSRCALPHA as destination factor, an alpha of 0.25 gives a quarter source and
// three quarters destination.
constexpr uint32_t D3DBLEND_SRCALPHA = 5;
constexpr uint32_t D3DBLEND_INVSRCALPHA = 6;
constexpr uint32_t D3DBLEND_DESTALPHA = 7;
constexpr uint32_t D3DBLEND_INVDESTALPHA = 8;
constexpr uint32_t D3DBLEND_DESTCOLOR = 9;
constexpr uint32_t D3DBLEND_INVDESTCOLOR = 10;
constexpr uint32_t D3DBLEND_SRCALPHASAT = 11;
constexpr uint32_t D3DTADDRESS_WRAP = 1;
constexpr uint32_t D3DTADDRESS_CLAMP = 3;
constexpr uint32_t D3DSAMP_ADDRESSU = 1;
constexpr uint32_t D3DSAMP_ADDRESSV = 2;
constexpr uint32_t D3DSAMP_MAGFILTER = 5;
constexpr uint32_t D3DSAMP_MINFILTER = 6;
constexpr uint32_t D3DSAMP_MIPFILTER = 7;
constexpr uint32_t D3DSAMP_COUNT = 14;

constexpr uint32_t D3DTS_VIEW = 2;
constexpr uint32_t D3DTS_PROJECTION = 3;
constexpr uint32_t D3DTS_TEXTURE0 = 16;
// World matrix n is 256 + n, far above the other transforms, so the numbers are no dense array
// index.
constexpr uint32_t D3DTS_WORLD = 256;
constexpr uint32_t D3DBACKBUFFER_TYPE_MONO = 0;

// Right and bottom lie one past the area, so the width is right - left.
struct RECT {
  int32_t left, top, right, bottom;
};
using D3DRECT = RECT;

// Direct3D multiplies row vectors from the left, so m[3][0] to m[3][2] hold the translation.
struct D3DMATRIX {
  float m[4][4];
};

struct D3DVECTOR {
  float x, y, z;
};

struct D3DCOLORVALUE {
  float r, g, b, a;
};

struct D3DVIEWPORT9 {
  uint32_t X, Y, Width, Height;
  float MinZ, MaxZ;
};

struct D3DMATERIAL9 {
  D3DCOLORVALUE Diffuse, Ambient, Specular, Emissive;
  float Power;
};

// The colours run diffuse, specular, ambient, unlike D3DMATERIAL9, where ambient comes second;
// copying them as a block would swap two. Brightness falls as 1 / (A0 + A1 d + A2 d²): with A0 =
// 1, A1 = 0.1 and A2 = 0, half is left at distance 10.
struct D3DLIGHT9 {
  uint32_t Type;
  D3DCOLORVALUE Diffuse, Specular, Ambient;
  D3DVECTOR Position, Direction;
  float Range, Falloff, Attenuation0, Attenuation1, Attenuation2, Theta, Phi;
};

struct D3DDISPLAYMODE {
  uint32_t Width, Height, RefreshRate;
  D3DFORMAT Format;
};

struct D3DADAPTER_IDENTIFIER9 {
  char Driver[512];
  char Description[512];
  char DeviceName[32];
  int64_t DriverVersion;
  uint32_t VendorId, DeviceId, SubSysId, Revision;
  uint8_t DeviceIdentifier[16];
  uint32_t WHQLLevel;
};

// In windowed mode a back buffer size of 0 means the window's client area and the refresh rate
// must be 0. AutoDepthStencilFormat counts only when EnableAutoDepthStencil is set.
struct D3DPRESENT_PARAMETERS {
  uint32_t BackBufferWidth, BackBufferHeight;
  D3DFORMAT BackBufferFormat;
  uint32_t BackBufferCount;
  uint32_t MultiSampleType, MultiSampleQuality;
  uint32_t SwapEffect;
  HWND hDeviceWindow;
  int32_t Windowed;
  int32_t EnableAutoDepthStencil;
  D3DFORMAT AutoDepthStencilFormat;
  uint32_t Flags;
  uint32_t FullScreen_RefreshRateInHz;
  uint32_t PresentationInterval;
};

struct D3DSURFACE_DESC {
  D3DFORMAT Format;
  uint32_t Type, Usage, Pool, MultiSampleType, MultiSampleQuality, Width, Height;
};

struct D3DVERTEXBUFFER_DESC {
  D3DFORMAT Format;
  uint32_t Type, Usage, Pool, Size, FVF;
};

struct D3DINDEXBUFFER_DESC {
  D3DFORMAT Format;
  uint32_t Type, Usage, Pool, Size;
};

// Row y starts at pBits + y * Pitch. Pitch is in bytes and may exceed the pixels' size: 100 pixels
// of 4 bytes need at least 400. For DXT formats a row is a row of blocks.
struct D3DLOCKED_RECT {
  int32_t Pitch;
  void* pBits;
};

struct D3DVOLUME_DESC {
  D3DFORMAT Format;
  uint32_t Type, Usage, Pool, Width, Height, Depth;
};

// Right, Bottom and Back lie one past the box.
struct D3DBOX {
  uint32_t Left, Top, Right, Bottom, Front, Back;
};

// The texel at x, y, z lies at z * SlicePitch + y * RowPitch + x * its size, in bytes.
struct D3DLOCKED_BOX {
  int32_t RowPitch;
  int32_t SlicePitch;
  void* pBits;
};

// Declarations are passed as arrays without a count, so they must end with D3DDECL_END, known by
// its stream 0xFF.
struct D3DVERTEXELEMENT9 {
  uint16_t Stream;
  uint16_t Offset;
  uint8_t Type, Method, Usage, UsageIndex;
};
static_assert(sizeof(D3DVERTEXELEMENT9) == 8);
// The element that ends every declaration.
constexpr D3DVERTEXELEMENT9 D3DDECL_END = {0xFF, 0, D3DDECLTYPE_UNUSED, 0, 0, 0};

struct D3DVSHADERCAPS2_0 {
  uint32_t Caps;
  int32_t DynamicFlowControlDepth, NumTemps, StaticFlowControlDepth;
};

struct D3DPSHADERCAPS2_0 {
  uint32_t Caps;
  int32_t DynamicFlowControlDepth, NumTemps, StaticFlowControlDepth, NumInstructionSlots;
};

// The capability record, in the layout callers copy as a whole.
struct D3DCAPS9 {
  uint32_t DeviceType, AdapterOrdinal;
  uint32_t Caps, Caps2, Caps3, PresentationIntervals, CursorCaps, DevCaps;
  uint32_t PrimitiveMiscCaps, RasterCaps, ZCmpCaps, SrcBlendCaps, DestBlendCaps, AlphaCmpCaps, ShadeCaps;
  uint32_t TextureCaps, TextureFilterCaps, CubeTextureFilterCaps, VolumeTextureFilterCaps;
  uint32_t TextureAddressCaps, VolumeTextureAddressCaps, LineCaps;
  uint32_t MaxTextureWidth, MaxTextureHeight, MaxVolumeExtent, MaxTextureRepeat, MaxTextureAspectRatio, MaxAnisotropy;
  float MaxVertexW, GuardBandLeft, GuardBandTop, GuardBandRight, GuardBandBottom, ExtentsAdjust;
  uint32_t StencilCaps, FVFCaps, TextureOpCaps, MaxTextureBlendStages, MaxSimultaneousTextures;
  uint32_t VertexProcessingCaps, MaxActiveLights, MaxUserClipPlanes, MaxVertexBlendMatrices, MaxVertexBlendMatrixIndex;
  float MaxPointSize;
  uint32_t MaxPrimitiveCount, MaxVertexIndex, MaxStreams, MaxStreamStride;
  uint32_t VertexShaderVersion, MaxVertexShaderConst, PixelShaderVersion;
  float PixelShader1xMaxValue;
  uint32_t DevCaps2;
  float MaxNpatchTessellationLevel;
  uint32_t Reserved5, MasterAdapterOrdinal, AdapterOrdinalInGroup, NumberOfAdaptersInGroup, DeclTypes;
  uint32_t NumSimultaneousRTs, StretchRectFilterCaps;
  D3DVSHADERCAPS2_0 VS20Caps;
  D3DPSHADERCAPS2_0 PS20Caps;
  uint32_t VertexTextureFilterCaps, MaxVShaderInstructionsExecuted, MaxPShaderInstructionsExecuted;
  uint32_t MaxVertexShader30InstructionSlots, MaxPixelShader30InstructionSlots;
};
// 76 fields of four bytes and no padding; a field added, dropped or widened stops the build here.
static_assert(sizeof(D3DCAPS9) == 304);

// Shader version tokens.
constexpr uint32_t D3DVS_VERSION(uint32_t major, uint32_t minor) { return 0xFFFE0000u | major << 8 | minor; }
// Neither number is masked, so both must stay below 256. Versions of one kind compare as plain
// integers: 2.0 is 0xFFFF0200, above 1.4 at 0xFFFF0104.
constexpr uint32_t D3DPS_VERSION(uint32_t major, uint32_t minor) { return 0xFFFF0000u | major << 8 | minor; }
constexpr uint32_t D3DSIO_END = 0x0000FFFF;
