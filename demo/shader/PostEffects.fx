// The post effects of the demo: the glow (the scene shrunk and brightened,
// blurred across and down, and added back onto the scene) and the enlarged
// scene of the anti-aliasing drawn down to the screen. The client sets the
// globals; each technique is a shader of its name.
float4x4 PostWVP : WORLDVIEWPROJECTION;
float4 filterTaps[12] <string VarType = "Global";>;
float2 gakSampleOffsets_BB[16] <string VarType = "Global";>;
float gakSampleWeights_BB[16] <string VarType = "Global";>;
float Bloom_SceneIntensity <string VarType = "Global";> = 1.0;
float Bloom_BloomIntensity <string VarType = "Global";> = 1.0;
float Bloom_HighlightIntensity <string VarType = "Global";> = 1.0;
texture PostMap0 <string NTM = "shader"; int NTMIndex = 0;>;
texture PostMap1 <string NTM = "shader"; int NTMIndex = 1;>;
sampler First = sampler_state { Texture = <PostMap0>; MinFilter = Linear; MagFilter = Linear; };
sampler Second = sampler_state { Texture = <PostMap1>; MinFilter = Linear; MagFilter = Linear; };

struct QuadVertex {
  float4 Position : POSITION;
  float2 UV : TEXCOORD0;
};

QuadVertex QuadVS(float3 Position : POSITION, float2 UV : TEXCOORD0) {
  QuadVertex Out;
  Out.Position = mul(float4(Position, 1), PostWVP);
  Out.UV = UV;
  return Out;
}

// The mean of the twelve taps, brightened.
float4 DownSamplePS(QuadVertex In) : COLOR {
  float4 Sum = 0;
  Sum += tex2D(First, In.UV + filterTaps[0].xy);
  Sum += tex2D(First, In.UV + filterTaps[1].xy);
  Sum += tex2D(First, In.UV + filterTaps[2].xy);
  Sum += tex2D(First, In.UV + filterTaps[3].xy);
  Sum += tex2D(First, In.UV + filterTaps[4].xy);
  Sum += tex2D(First, In.UV + filterTaps[5].xy);
  Sum += tex2D(First, In.UV + filterTaps[6].xy);
  Sum += tex2D(First, In.UV + filterTaps[7].xy);
  Sum += tex2D(First, In.UV + filterTaps[8].xy);
  Sum += tex2D(First, In.UV + filterTaps[9].xy);
  Sum += tex2D(First, In.UV + filterTaps[10].xy);
  Sum += tex2D(First, In.UV + filterTaps[11].xy);
  return Sum * (Bloom_HighlightIntensity / 12.0);
}

// Fifteen weighted taps along the offsets of the pass.
float4 GaussPS(QuadVertex In) : COLOR {
  float4 Sum = 0;
  Sum += tex2D(First, In.UV + gakSampleOffsets_BB[0]) * gakSampleWeights_BB[0];
  Sum += tex2D(First, In.UV + gakSampleOffsets_BB[1]) * gakSampleWeights_BB[1];
  Sum += tex2D(First, In.UV + gakSampleOffsets_BB[2]) * gakSampleWeights_BB[2];
  Sum += tex2D(First, In.UV + gakSampleOffsets_BB[3]) * gakSampleWeights_BB[3];
  Sum += tex2D(First, In.UV + gakSampleOffsets_BB[4]) * gakSampleWeights_BB[4];
  Sum += tex2D(First, In.UV + gakSampleOffsets_BB[5]) * gakSampleWeights_BB[5];
  Sum += tex2D(First, In.UV + gakSampleOffsets_BB[6]) * gakSampleWeights_BB[6];
  Sum += tex2D(First, In.UV + gakSampleOffsets_BB[7]) * gakSampleWeights_BB[7];
  Sum += tex2D(First, In.UV + gakSampleOffsets_BB[8]) * gakSampleWeights_BB[8];
  Sum += tex2D(First, In.UV + gakSampleOffsets_BB[9]) * gakSampleWeights_BB[9];
  Sum += tex2D(First, In.UV + gakSampleOffsets_BB[10]) * gakSampleWeights_BB[10];
  Sum += tex2D(First, In.UV + gakSampleOffsets_BB[11]) * gakSampleWeights_BB[11];
  Sum += tex2D(First, In.UV + gakSampleOffsets_BB[12]) * gakSampleWeights_BB[12];
  Sum += tex2D(First, In.UV + gakSampleOffsets_BB[13]) * gakSampleWeights_BB[13];
  Sum += tex2D(First, In.UV + gakSampleOffsets_BB[14]) * gakSampleWeights_BB[14];
  return Sum;
}

float4 ComposePS(QuadVertex In) : COLOR {
  return tex2D(First, In.UV) * Bloom_SceneIntensity + tex2D(Second, In.UV) * Bloom_BloomIntensity;
}

float4 CopyPS(QuadVertex In) : COLOR {
  return tex2D(First, In.UV);
}

technique downsample4x { pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 DownSamplePS(); } }
technique GaussBloom { pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 GaussPS(); } }
technique BloomComposite { pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 ComposePS(); } }
technique FSAA2 { pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 CopyPS(); } }
