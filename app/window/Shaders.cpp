#include "Shaders.h"

namespace window {

// The sources below are written once for both dialects; this goes in front of each. GLSL ES needs the
// precisions, and the same one for an int uniform both stages read.
#ifdef __EMSCRIPTEN__
const char* const kShaderPrelude = "#version 300 es\nprecision highp float;\nprecision highp int;";
#else
const char* const kShaderPrelude = "#version 330 core";
#endif

// Per-vertex attributes 0-3; per-instance 4-7 (the model matrix's columns), 8 the colour and 9-10 two
// vectors of shader floats (see ShaderKind). Normals go through the model's cofactor matrix, which is the
// inverse transpose up to a scale, so no inverse is needed per instance.
const char* const kMeshVertexShader = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iParamA;
layout(location = 10) in vec4 iParamB;
uniform mat4 uViewProj;
uniform int uKind;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vLocal;
flat out vec4 vParamA;
flat out vec4 vParamB;
flat out vec3 vScale;
flat out vec3 vInverseX;
void main() {
    vec4 world = iModel * vec4(aPos, 1.0);
    mat3 m = mat3(iModel);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    float handedness = dot(m[0], cross(m[1], m[2])) < 0.0 ? -1.0 : 1.0;
    vWorld = world.xyz;
    vNormal = cofactor * aNormal * handedness;
    vUv = aUv;
    // A belt's stripes keep their spacing however long the belt is stretched.
    if (uKind == 3) vUv.y *= length(m[2]);
    vColor = aColor * iColor;
    vLocal = aPos;
    vParamA = iParamA;
    vParamB = iParamB;
    vScale = vec3(length(m[0]), length(m[1]), length(m[2]));
    // A wall's hole space shifts world x: what a world step along x is in the mesh's own space.
    vInverseX = uKind == 2 ? inverse(m) * vec3(1.0, 0.0, 0.0) : vec3(0.0);
    gl_Position = uViewProj * world;
}
)";

// Kinds: 0 plain lit colour with alpha, 1 noodle fill along local y (A: fill level, the submesh's lowest and
// highest y; B: the empty part's colour), 2 wall with a hole (A: hit point, slider; B: rim width, circle
// size, x shift and divisor of the hole space, or a negative divisor for a world hit point), 3 belt with
// scrolling stripes (A: texture offset), 4 unlit colour, 5 soft shadow (unlit).
const char* const kMeshFragmentShader = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vLocal;
flat in vec4 vParamA;
flat in vec4 vParamB;
flat in vec3 vScale;
flat in vec3 vInverseX;
uniform int uKind;
uniform int uFillPass;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;

vec3 lit(vec3 base, vec3 n) {
    vec3 l = -normalize(uLightDir);
    // Wrapped diffuse and a sky/ground ambient keep the shaded sides bright and readable.
    float diffuse = clamp((dot(n, l) + 0.2) / 1.2, 0.0, 1.0);
    vec3 ambient = uAmbient * mix(0.9, 1.1, n.y * 0.5 + 0.5);
    vec3 v = normalize(uCameraPos - vWorld);
    float spec = pow(max(dot(n, normalize(l + v)), 0.0), 40.0) * 0.22;
    float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.12;
    return base * (ambient + uLightColor * diffuse) + uLightColor * spec + vec3(rim);
}

void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec4 base = vColor;
    if (uKind == 1) {
        float h = (vLocal.y - vParamA.y) / max(vParamA.z - vParamA.y, 1e-5);
        float level = clamp(vParamA.x, 0.0, 1.0);
        bool filled = h <= level;
        if (filled != (uFillPass == 0)) discard;
        if (!filled) {
            base = vParamB;
            if (base.a < 0.01) discard;
        } else {
            // Noodles: wavy strands winding round the fill, and a bright top surface.
            float around = atan(vLocal.z, vLocal.x);
            float strand = sin(vLocal.y * 70.0 + sin(around * 5.0 + vLocal.y * 9.0) * 2.2);
            base.rgb *= mix(0.84, 1.06, smoothstep(-0.6, 0.8, strand));
            if (level - h < 0.02) base.rgb = mix(base.rgb, vec3(1.0), 0.3);
        }
    } else if (uKind == 2) {
        vec3 at = vWorld;
        if (vParamB.w > 0.0) {
            // The hole space of the game's walls: q = ((x - shift s.x) / divisor, y, z) taken into the
            // wall's own space, then scaled back by s with x and y turned round.
            float dx = (vWorld.x - vParamB.z * vScale.x) / vParamB.w - vWorld.x;
            vec3 p = vLocal + dx * vInverseX;
            at = vec3(-vScale.x * p.x, -vScale.y * p.y, vScale.z * p.z);
        }
        float d = distance(at, vParamA.xyz);
        float slider = clamp(vParamA.w, 0.0, 1.0);
        // The game's walls size their holes in units of 0.35 m of hole space.
        float unit = vParamB.w > 0.0 ? 0.35 : 1.0;
        float hole = vParamB.y * slider * unit;
        if (d < hole) discard;
        float rim = hole + vParamB.x * slider * unit;
        if (d < rim) base.rgb *= 0.55;
    } else if (uKind == 3) {
        float stripe = step(0.5, fract((vUv.y + vParamA.y) * 6.0));
        base.rgb *= mix(0.72, 1.0, stripe);
    }
    vec3 color = uKind >= 4 ? base.rgb : lit(base.rgb, n);
    float fog = smoothstep(uFogRange.x, uFogRange.y, distance(vWorld, uCameraPos));
    fragColor = vec4(mix(color, uFogColor, fog), base.a * (uKind == 5 ? 1.0 - fog : 1.0));
}
)";

// The sky: a full-screen triangle coloured by the view direction's height, from the fog's colour at the
// horizon (and below it) to a deeper blue overhead, so the distance fades into it without a line.
const char* const kSkyVertexShader = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragmentShader = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProj;
uniform vec3 uCameraPos;
uniform vec3 uHorizon;
uniform vec3 uZenith;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPos);
    float up = smoothstep(0.0, 0.55, dir.y);
    fragColor = vec4(mix(uHorizon, uZenith, pow(up, 0.7)), 1.0);
}
)";

const char* const kSpriteVertexShader = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aParam;
uniform mat4 uMVP;
out vec2 vUv;
out vec4 vColor;
out vec4 vParam;
void main() {
    vUv = aUv;
    vColor = aColor;
    vParam = aParam;
    gl_Position = uMVP * vec4(aPos, 1.0);
}
)";

// aParam: x the mode, yz the quad's size in pixels, w a corner radius in pixels.
const char* const kSpriteFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vParam;
uniform sampler2D uAtlas;
uniform vec3 uCutout;  // a circle (x, y, radius in pixels) left out of everything drawn; radius 0: none
out vec4 fragColor;
void main() {
    if (uCutout.z > 0.0 && distance(gl_FragCoord.xy, uCutout.xy) < uCutout.z) discard;
    int mode = int(vParam.x + 0.5);
    float a = 1.0;
    vec3 rgb = vColor.rgb;
    if (mode == 1) {
        a = texture(uAtlas, vUv).r;
    } else if (mode == 2) {
        float d = length(vUv - 0.5) * 2.0;
        a = clamp(1.0 - d, 0.0, 1.0);
        a = a * a * (3.0 - 2.0 * a);
    } else if (mode == 3) {
        float r = min(vParam.y, vParam.z) * 0.5;
        float d = length((vUv - 0.5) * vParam.yz) - r;
        a = clamp(0.5 - d, 0.0, 1.0);
    } else if (mode == 5) {
        // A coin: a disc with a darker rim and a bright glint.
        float r = min(vParam.y, vParam.z) * 0.5;
        vec2 p = (vUv - 0.5) * vParam.yz;
        float d = length(p) - r;
        a = clamp(0.5 - d, 0.0, 1.0);
        float rim = smoothstep(-0.2 * r, -0.14 * r, d);
        rgb *= mix(1.0, 0.72, rim);
        float glint = smoothstep(0.45 * r, 0.0, length(p - vec2(-0.3, 0.3) * r));
        rgb = mix(rgb, vec3(1.0), glint * 0.35);
    } else if (mode == 6) {
        // A restart arrow: a thick ring open at the top right, with a head at the gap.
        float r = min(vParam.y, vParam.z) * 0.5;
        vec2 p = (vUv - 0.5) * vParam.yz;
        float ring = abs(length(p) - 0.68 * r) - 0.14 * r;
        float angle = atan(p.y, p.x);
        if (angle > 0.2 && angle < 1.35) ring = 1e3;
        vec2 tip = vec2(cos(1.35), sin(1.35)) * 0.68 * r;
        vec2 q = p - tip;
        float head = max(abs(q.y) * 0.9 + q.x * 0.5 - 0.18 * r, -q.x - 0.05 * r);
        a = clamp(0.5 - min(ring, head), 0.0, 1.0);
    } else if (mode == 4) {
        vec2 p = (vUv - 0.5) * vParam.yz;
        vec2 q = abs(p) - (vParam.yz * 0.5 - vec2(vParam.w));
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vParam.w;
        a = clamp(0.5 - d, 0.0, 1.0);
    }
    if (a * vColor.a < 0.003) discard;
    fragColor = vec4(rgb, vColor.a * a);
}
)";

}  // namespace window
