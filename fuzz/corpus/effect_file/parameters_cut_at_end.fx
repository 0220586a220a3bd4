// A function's parameter list cut short at the end of the file: the
// bracket never closes.
float4 VS() : POSITION { return 0; }
technique T { pass P { VertexShader = compile vs_2_0 VS(); } }
float4 Cut(
