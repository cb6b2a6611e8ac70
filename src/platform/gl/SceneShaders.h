/*
 * Holds the GLSL 3.30 sources of the 3D scene's passes as string constants. The mesh vertex shader
 * feeds both the lit and the empty shadow fragment shader; the quad pair and the background pair
 * each work together, so the out names of one stage must match the in names of the next. Skinned
 * vertices take their matrix from uJoints and leave uModel and uNormalMatrix unused, and joint
 * indices must stay below 64. uExtrude moves vertices along the world-space normal, in world
 * units.
 */
#pragma once

namespace vc::platform::SceneShaders {

// Shared by the lit, outline and shadow passes: rigid or skinned vertices.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in uvec4 aJoints;
layout(location = 4) in vec4 aWeights;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform bool uSkinned;
uniform mat4 uJoints[64];
uniform float uExtrude;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
void main() {
    mat4 model = uModel;
    mat3 normalMatrix = uNormalMatrix;
    if (uSkinned) {
        model = aWeights.x * uJoints[aJoints.x] + aWeights.y * uJoints[aJoints.y] +
                aWeights.z * uJoints[aJoints.z] + aWeights.w * uJoints[aJoints.w];
        normalMatrix = mat3(model);
    }
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 normal = normalize(normalMatrix * aNormal);
    world.xyz += normal * uExtrude;
    vWorld = world.xyz;
    vNormal = normal;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// Direct light is wrapped past the terminator: at facing 0 the ramp input is 0.45 / 1.45 = 0.31,
// which smoothstep turns into about 0.23, and it reaches zero at facing -0.45. Full shadow still
// leaves 30% of the direct light. Points outside the shadow map count as lit; inside, nine
// comparisons are averaged. The tone curve must run before the 1/2.2 gamma, since it works on
// linear light. With uFlat the colour is written as given, without either.
inline constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
uniform mat4 uLightViewProjection;
uniform float uShadowOffset;
uniform vec4 uBaseColor;
uniform vec3 uEmissive;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uCamera;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform bool uShadows;
uniform bool uFlat;
uniform vec4 uFlatColor;
uniform float uExposure;
out vec4 fragColor;

float Shadow(vec3 normal, vec3 toLight) {
    // Normal offset: the lookup moves off the surface, which keeps acne off grazing walls.
    vec4 light = uLightViewProjection * vec4(vWorld + normal * uShadowOffset, 1.0);
    vec3 p = light.xyz / light.w * 0.5 + 0.5;
    if (!uShadows || p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) {
        return 1.0;
    }
    float bias = mix(0.002, 0.0005, clamp(dot(normal, toLight), 0.0, 1.0));
    float sum = 0.0;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            sum += texture(uShadowMap, vec3(p.xy + vec2(x, y) * uShadowTexel, p.z - bias));
        }
    }
    return sum / 9.0;
}

vec3 Filmic(vec3 x) {
    x *= uExposure;
    return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
}

void main() {
    if (uFlat) {
        fragColor = uFlatColor;
        return;
    }
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) {
        n = -n;
    }
    vec3 toLight = -uLightDirection;
    vec3 toEye = normalize(uCamera - vWorld);
    vec3 occlusion = vColor.rgb;
    vec3 base = uBaseColor.rgb;
    float facing = dot(n, toLight);
    // Wrapped diffuse through a soft ramp: the terminator is wide and never harsh.
    float diffuse = smoothstep(0.0, 1.0, clamp((facing + 0.45) / 1.45, 0.0, 1.0));
    float shadow = Shadow(n, toLight);
    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    float rim = pow(1.0 - clamp(dot(n, toEye), 0.0, 1.0), 3.0) * 0.25;
    vec3 light = uLightColor * diffuse * mix(0.3, 1.0, shadow) + ambient * 0.5;
    vec3 color = base * occlusion * light + uSky * rim * occlusion * 0.5 + uEmissive;
    color = Filmic(color);
    fragColor = vec4(pow(color, vec3(1.0 / 2.2)), uBaseColor.a);
}
)";

// Writes no colour: the pass needs only the depth that the rasteriser stores by itself.
inline constexpr const char* kShadowFragment = R"(#version 330 core
void main() {}
)";

// Screen-space quads (background) and world quads (particles, trails, the contact shadow).
inline constexpr const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// A soft round dot: full in the middle, fading out towards the corner distance 1.
inline constexpr const char* kQuadFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
uniform float uSoftness;
out vec4 fragColor;
void main() {
    float r = length(vCorner);
    float a = vColor.a * (1.0 - smoothstep(1.0 - uSoftness, 1.0, r));
    fragColor = vec4(vColor.rgb * a, a);
}
)";

// Builds one triangle from gl_VertexID, with no vertex attributes: IDs 0, 1 and 2 give p = (0,0),
// (2,0) and (0,2), hence clip positions (-1,-1), (3,-1) and (-1,3). It covers the whole viewport,
// where vUv runs from 0 to 1. Draw exactly three vertices.
inline constexpr const char* kBackgroundVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Neither tone curve nor gamma is applied here, so uTop and uBottom reach the output as given
// apart from the glow. The glow adds at most 0.06 and ends 0.75 from its centre across, but about
// 0.54 up or down, because y is stretched by 1.4.
inline constexpr const char* kBackgroundFragment = R"(#version 330 core
in vec2 vUv;
uniform vec3 uTop;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
    float t = smoothstep(0.0, 1.0, vUv.y);
    vec3 color = mix(uBottom, uTop, t);
    // A faint glow behind the room's middle.
    float glow = 1.0 - smoothstep(0.0, 0.75, length((vUv - vec2(0.5, 0.55)) * vec2(1.0, 1.4)));
    color += glow * 0.06;
    fragColor = vec4(color, 1.0);
}
)";

}  // namespace vc::platform::SceneShaders
