in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec4 vShape;
uniform sampler2D uAtlas;  // the font's distance field
uniform sampler2D uImage;
uniform vec4 uOutline;     // text outline colour; its width in distance-field units below
uniform float uOutlineWidth;
uniform int uCutout;       // drawing a mask into the stencil: only the inside counts
out vec4 oColor;

const int RoundedBox = 0, Ellipse = 1, TexturedBox = 2, TexturedEllipse = 3, Text = 4;
const float Edge = 128.0 / 255.0;

float Coverage(float distance) { return clamp(0.5 - distance / max(fwidth(distance), 1e-5), 0.0, 1.0); }

void main() {
  int mode = int(vShape.x + 0.5);
  vec2 halfSize = vShape.yz;
  vec4 color = vColor;
  if (mode == Text) {
    float d = texture(uAtlas, vUv).r;
    float w = max(fwidth(d), 1e-3) * 0.7;
    // Four samples across the pixel: a stroke thinner than a pixel (the I of a far FINISH)
    // still covers part of it instead of falling between pixel centres and vanishing.
    vec2 du = dFdx(vUv) * 0.35, dv = dFdy(vUv) * 0.35;
    float fill = 0.25 * (smoothstep(Edge - w, Edge + w, texture(uAtlas, vUv + du + dv).r) +
                         smoothstep(Edge - w, Edge + w, texture(uAtlas, vUv - du + dv).r) +
                         smoothstep(Edge - w, Edge + w, texture(uAtlas, vUv + du - dv).r) +
                         smoothstep(Edge - w, Edge + w, texture(uAtlas, vUv - du - dv).r));
    if (uOutlineWidth > 0.0) {
      float outline = smoothstep(Edge - uOutlineWidth - w, Edge - uOutlineWidth + w, d) * uOutline.a;
      float a = max(fill, outline);
      color = vec4(mix(uOutline.rgb, color.rgb, fill / max(a, 1e-4)), color.a * a);
    } else {
      color.a *= fill;
    }
  } else {
    float d;
    if (mode == Ellipse || mode == TexturedEllipse) {
      d = (length(vLocal / max(halfSize, vec2(1e-6))) - 1.0) * min(halfSize.x, halfSize.y);
    } else {
      float r = min(vShape.w, min(halfSize.x, halfSize.y));
      vec2 q = abs(vLocal) - (halfSize - r);
      d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    }
    float coverage = Coverage(d);
    if (mode == TexturedBox || mode == TexturedEllipse) color *= texture(uImage, vUv);
    color.a *= coverage;
    if (uCutout != 0 && coverage < 0.5) discard;
  }
  if (color.a <= 0.0) discard;
  oColor = vec4(mix(color.rgb, uFogColor, FogAmount(vWorld)), color.a);
}
