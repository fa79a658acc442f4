#include "Shaders.h"

namespace window {

const char* const kMeshVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vLocal;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = (uNormalMatrix * vec4(aNormal, 0.0)).xyz;
    vUv = aUv;
    vColor = aColor;
    vLocal = aPos;
    gl_Position = uViewProj * world;
}
)";

// Kinds: 0 plain lit colour with alpha, 1 noodle fill along local y by uRopePos, 2 wall with a hole
// around uHitPoint, 3 belt with scrolling stripes, 4 unlit colour.
const char* const kMeshFragmentShader = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vLocal;
uniform int uKind;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec2 uFillRange;
uniform float uRopePos;
uniform vec4 uEmptyColor;
uniform int uFillPass;
uniform vec3 uHitPoint;
uniform float uSlider;
uniform float uOuterRadius;
uniform float uCircleSize;
uniform vec2 uTexOffset;
out vec4 fragColor;

vec3 lit(vec3 base, vec3 n) {
    vec3 l = -normalize(uLightDir);
    float diffuse = max(dot(n, l), 0.0);
    vec3 v = normalize(uCameraPos - vWorld);
    float spec = pow(max(dot(n, normalize(l + v)), 0.0), 32.0) * 0.25;
    return base * (uAmbient + uLightColor * diffuse) + uLightColor * spec;
}

void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec4 base = uColor * vColor;
    if (uKind == 1) {
        float h = (vLocal.y - uFillRange.x) / max(uFillRange.y - uFillRange.x, 1e-5);
        bool filled = h <= clamp(uRopePos, 0.0, 1.0);
        if (filled != (uFillPass == 0)) discard;
        if (!filled) {
            base = uEmptyColor;
            if (base.a < 0.01) discard;
        } else if (uRopePos - h < 0.02) {
            base.rgb = mix(base.rgb, vec3(1.0), 0.35);  // the bright surface of the fill
        }
    } else if (uKind == 2) {
        float d = distance(vWorld, uHitPoint);
        float hole = uCircleSize * clamp(uSlider, 0.0, 1.0);
        if (d < hole) discard;
        float rim = hole + uOuterRadius * clamp(uSlider, 0.0, 1.0);
        if (d < rim) base.rgb *= 0.55;
    } else if (uKind == 3) {
        float stripe = step(0.5, fract((vUv.y + uTexOffset.y) * 6.0));
        base.rgb *= mix(0.72, 1.0, stripe);
    }
    vec3 color = uKind == 4 ? base.rgb : lit(base.rgb, n);
    float fog = clamp((distance(vWorld, uCameraPos) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor, fog), base.a);
}
)";

const char* const kSpriteVertexShader = R"(#version 330 core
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
const char* const kSpriteFragmentShader = R"(#version 330 core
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
