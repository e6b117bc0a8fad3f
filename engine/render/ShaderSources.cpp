#include "engine/render/ShaderSources.h"

namespace engine::render::shaders {
namespace {

const std::string Version = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

// Linear fog from the camera towards the horizon colour; z switches it off (0) or on (1).
const std::string Fog = R"(
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec3 uFogRange;  // start, 1 / (end - start), on
float FogAmount(vec3 world) {
  return uFogRange.z * clamp((distance(world, uCameraPosition) - uFogRange.x) * uFogRange.y, 0.0, 1.0);
}
)";

// The corners of a quad drawn as a four-vertex triangle strip.
const std::string Corner = R"(
vec2 Corner() { return vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * 2.0 - 1.0; }
)";

}  // namespace

// The human figure is posed here: every vertex knows its body part and that part's joint, and
// each instance carries its pose, the time in it, its cheer type and the figure's height.
const std::string MeshVertex = Version + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aJoint;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iPose;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

const int Torso = 1, Head = 2, LeftArm = 3, RightArm = 4, LeftLeg = 5, RightLeg = 6;
const int Idle = 0, Run = 1, Greet = 2, Jump = 3, Flip = 4, Swim = 5, Cheer = 6;
const float HipHeight = 0.44;

mat3 RotX(float a) { float c = cos(a), s = sin(a); return mat3(1.0, 0.0, 0.0, 0.0, c, s, 0.0, -s, c); }
mat3 RotZ(float a) { float c = cos(a), s = sin(a); return mat3(c, s, 0.0, -s, c, 0.0, 0.0, 0.0, 1.0); }

// Angles in radians. Swings turn a limb forwards from hanging down, raises lift an arm out to
// its side; lean tips the upper body forwards about the hips; lift raises the whole figure, in
// heights. x is the left limb, y the right one.
struct Pose {
  float lean;
  float lift;
  vec2 armSwing;
  vec2 armRaise;
  vec2 legSwing;
};

Pose Blend(Pose a, Pose b, float t) {
  return Pose(mix(a.lean, b.lean, t), mix(a.lift, b.lift, t), mix(a.armSwing, b.armSwing, t),
              mix(a.armRaise, b.armRaise, t), mix(a.legSwing, b.legSwing, t));
}

Pose CheerPose(float t, float type) {
  float pump = sin(t * 12.0);
  Pose armsUp = Pose(0.0, abs(sin(t * 6.0)) * 0.12, vec2(0.2), vec2(2.7 + 0.25 * pump), vec2(0.0));
  float clap = sin(t * 14.0);
  Pose clapping = Pose(0.1, abs(clap) * 0.03, vec2(1.35), vec2(-0.1 + 0.3 * clap), vec2(0.0));
  float wave = sin(t * 8.0);
  Pose waving = Pose(-0.05, abs(sin(t * 4.0)) * 0.08, vec2(0.0), vec2(2.3 - 0.5 * wave, 2.3 + 0.5 * wave),
                     vec2(0.1 * wave, -0.1 * wave));
  float k = clamp(type, 0.0, 2.0);
  // Not a ?: choice: WebGL's shader compiler refuses one between structures.
  if (k < 1.0) return Blend(armsUp, clapping, k);
  return Blend(clapping, waving, k - 1.0);
}

Pose PoseOf(int kind, float t, float cheer) {
  if (kind == Run) {
    float s = sin(t * 15.0);
    return Pose(0.22, abs(s) * 0.04, vec2(-s, s) * 0.75, vec2(0.15), vec2(s, -s) * 0.8);
  }
  if (kind == Greet) {
    float w = sin(t * 10.0);
    return Pose(0.0, 0.0, vec2(0.0, 0.3), vec2(0.15, 2.55 + 0.35 * w), vec2(0.0));
  }
  if (kind == Jump) return Pose(-0.1, 0.0, vec2(0.3), vec2(2.6), vec2(0.6, -0.3));
  if (kind == Flip) return Pose(0.55, 0.0, vec2(1.2), vec2(0.25), vec2(1.9));
  if (kind == Swim) {
    float kick = sin(t * 12.0) * 0.2;
    return Pose(0.0, 0.0, vec2(3.0), vec2(0.12), vec2(kick, -kick));
  }
  if (kind == Cheer) return CheerPose(t, cheer);
  return Pose(0.0, 0.0, vec2(0.0), vec2(0.1 + 0.03 * sin(t * 2.0)), vec2(0.0));
}

void ApplyPose(inout vec3 p, inout vec3 n) {
  int part = int(aJoint.w + 0.5);
  if (part == 0) return;
  float height = iPose.w;
  Pose pose = PoseOf(int(iPose.x + 0.5), iPose.y, iPose.z);
  mat3 r = mat3(1.0);
  if (part == LeftArm) r = RotZ(-pose.armRaise.x) * RotX(-pose.armSwing.x);
  if (part == RightArm) r = RotZ(pose.armRaise.y) * RotX(-pose.armSwing.y);
  if (part == LeftLeg) r = RotX(-pose.legSwing.x);
  if (part == RightLeg) r = RotX(-pose.legSwing.y);
  p = aJoint.xyz + r * (p - aJoint.xyz);
  n = r * n;
  if (part != LeftLeg && part != RightLeg) {
    vec3 hip = vec3(0.0, HipHeight * height, 0.0);
    mat3 lean = RotX(pose.lean);
    p = hip + lean * (p - hip);
    n = lean * n;
  }
  p.y += pose.lift * height;
}

void main() {
  vec3 p = aPosition;
  vec3 n = aNormal;
  ApplyPose(p, n);
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(p, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(model) * n;
  vUv = aUv;
  vColor = iColor;
  gl_Position = uViewProjection * world;
}
)";

const std::string MeshFragment = Version + Fog + R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec3 uLightDirection;  // towards the light
uniform vec3 uLightColor;      // times its intensity
uniform float uAmbient;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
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
    float diffuse = max(dot(n, uLightDirection), 0.0);
    vec3 sky = mix(uSkyHorizon, uSkyTop, n.y * 0.5 + 0.5);
    vec3 ambient = uAmbient * mix(vec3(1.0), sky, 0.5);
    color = base.rgb * (ambient + uLightColor * diffuse);
  }
  oColor = vec4(mix(color, uFogColor, FogAmount(vWorld)), base.a);
}
)";

const std::string SkyVertex = Version + R"(
out vec2 vNdc;
void main() {
  vNdc = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  gl_Position = vec4(vNdc, 0.0, 1.0);
}
)";

const std::string SkyFragment = Version + R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
out vec4 oColor;
void main() {
  vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 direction = normalize(far.xyz / far.w - uCameraPosition);
  float t = smoothstep(-0.15, 0.7, direction.y);
  oColor = vec4(mix(uSkyHorizon, uSkyTop, t), 1.0);
}
)";

const std::string ShadowVertex = Version + Corner + R"(
layout(location = 0) in vec4 iCenter;  // world position, radius
layout(location = 1) in vec4 iNormal;  // the ground's normal, opacity
uniform mat4 uViewProjection;
out vec2 vLocal;
out vec3 vWorld;
out float vOpacity;
void main() {
  vec3 n = normalize(iNormal.xyz);
  vec3 side = abs(n.y) < 0.99 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0);
  vec3 t = normalize(cross(n, side));
  vec3 b = cross(n, t);
  vLocal = Corner();
  vWorld = iCenter.xyz + n * 0.02 + (t * vLocal.x + b * vLocal.y) * iCenter.w;
  vOpacity = iNormal.w;
  gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

const std::string ShadowFragment = Version + Fog + R"(
in vec2 vLocal;
in vec3 vWorld;
in float vOpacity;
uniform vec3 uShadowColor;
out vec4 oColor;
void main() {
  float d = dot(vLocal, vLocal);
  float a = vOpacity * clamp(1.0 - d, 0.0, 1.0) * (1.0 - FogAmount(vWorld));
  oColor = vec4(uShadowColor, a);
}
)";

const std::string ParticleVertex = Version + Corner + R"(
layout(location = 0) in vec4 iPosition;  // world position, size
layout(location = 1) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vLocal;
out vec3 vWorld;
out vec4 vColor;
void main() {
  vLocal = Corner();
  vWorld = iPosition.xyz + (uCameraRight * vLocal.x + uCameraUp * vLocal.y) * (0.5 * iPosition.w);
  vColor = iColor;
  gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

const std::string ParticleFragment = Version + Fog + R"(
in vec2 vLocal;
in vec3 vWorld;
in vec4 vColor;
out vec4 oColor;
void main() {
  float d = length(vLocal);
  float a = vColor.a * (1.0 - smoothstep(0.55, 1.0, d));
  if (a <= 0.0) discard;
  oColor = vec4(mix(vColor.rgb, uFogColor, FogAmount(vWorld)), a);
}
)";

// Flat quads: world text, sprites, the mask's hole, and the whole screen-space interface.
const std::string QuadVertex = Version + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;  // from the quad's centre, in the units of its size
layout(location = 4) in vec4 aShape;  // mode, half width, half height, corner radius
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec4 vShape;
void main() {
  vWorld = aPosition;
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vShape = aShape;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const std::string QuadFragment = Version + Fog + R"(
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
)";

}  // namespace engine::render::shaders
