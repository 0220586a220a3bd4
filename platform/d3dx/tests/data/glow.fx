// A glow effect: the parameters the effect library reads, one technique.
#include "common.fxh"

float4x4 WorldViewProj : WORLDVIEWPROJECTION;
float4 Tint <bool color = true; string desc = "Glow colour";> = {1.0, 0.5, 0.25, 1.0};
float Scale <float uimin = 0.0; float uimax = 2.0;> = 1.5;
float3 Offsets[4] = { 1, 2, 3,  4, 5, 6,  7, 8, 9,  10, 11, 12 };
row_major float3x3 Basis = float3x3(1, 2, 3, 4, 5, 6, 7, 8, 9);
bool Lit = true;
int Count = -3;
texture2D BaseMap <string name = "base.dds"; string NTM = "base"; int NTMIndex = 0;>;
sampler BaseSampler = sampler_state { Texture = <BaseMap>; MinFilter = Linear; };

#ifdef _DX9
float Dx9Only = 9.0;
#else
float OtherPlatform = 1.0;
#endif

struct Output { float4 Position : POSITION; };

Output VS(float4 position : POSITION) {
    Output result;
    result.Position = mul(position, WorldViewProj) * Scale;
    return result;
}

float4 PS() : COLOR { return Tint * SharedGain; }

technique Glow <string shadername = "Glow"; int implementation = 0;> {
    pass P0 {
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        VertexShader = compile vs_2_0 VS();
        PixelShader = compile ps_2_0 PS();
    }
}

technique Plain {
    pass { Lighting = Lit; }
}
