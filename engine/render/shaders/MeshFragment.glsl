in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform int uLit;
uniform int uPattern;  // 0 none, 1 stripes, 2 checker
uniform vec4 uPatternColor;
uniform vec2 uPatternScale;
out vec4 oColor;

// 0 and 1 in alternate unit cells, averaged over the pixel's footprint so distant cells blur
// to grey instead of flickering.
float Cells(float x) {
  float w = clamp(fwidth(x), 1e-4, 2.0);
  float a = x - 0.5 * w, b = x + 0.5 * w;
  float ia = floor(a * 0.5) + max(0.0, 2.0 * fract(a * 0.5) - 1.0);
  float ib = floor(b * 0.5) + max(0.0, 2.0 * fract(b * 0.5) - 1.0);
  return (ib - ia) / w;
}

void main() {
  vec4 base = vColor;
  if (uPattern != 0 && vUv.x >= 0.0) {
    float v = Cells(vUv.y * uPatternScale.y);
    float k = v;
    if (uPattern == 2) {
      float u = Cells(vUv.x * uPatternScale.x);
      k = u + v - 2.0 * u * v;
    }
    base.rgb = mix(base.rgb, uPatternColor.rgb, k * uPatternColor.a);
  }
  vec3 color = base.rgb;
  if (uLit != 0) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    color = Lit(base.rgb, n);
  }
  oColor = vec4(mix(color, uFogColor, FogAmount(vWorld)), base.a);
}
