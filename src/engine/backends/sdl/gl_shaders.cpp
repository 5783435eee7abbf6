// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/backends/sdl/gl_shaders.h"

namespace engine::gl::shaders {

// Light for the cards: a picture stays bright and only turns a little away
// from the light; its back is dimmer. A card seen edge-on fades out, so the
// cards at the globe's rim do not show as dark slivers. `face` is the card's
// face normal in view space; the result is (light, opacity).
#define CARD_LIGHT                                                          \
    "vec2 cardLight(vec3 face, vec3 viewPos, vec3 lightDir, float lit) {\n" \
    "    float facing = dot(face, normalize(-viewPos));\n"                  \
    "    vec3 n = facing >= 0.0 ? face : -face;\n"                          \
    "    float diffuse = max(dot(n, lightDir), 0.0);\n"                     \
    "    float light = mix(1.0, 0.8 + 0.25 * diffuse, lit);\n"              \
    "    float opacity = smoothstep(0.06, 0.3, abs(facing));\n"             \
    "    return vec2(facing >= 0.0 ? light : light * 0.6, opacity);\n"      \
    "}\n"

// Whether the globe hides a point (view space): the ray from the eye to it
// enters the globe before reaching it. uGlobe is the globe's centre in view
// space and its radius; a radius of 0 (the depth test decides) hides nothing.
#define BEHIND_GLOBE                                                   \
    "uniform vec4 uGlobe;\n"                                           \
    "bool behindGlobe(vec3 p) {\n"                                     \
    "    if (uGlobe.w <= 0.0) return false;\n"                         \
    "    float distance = length(p);\n"                                \
    "    vec3 ray = p / distance;\n"                                   \
    "    float along = dot(uGlobe.xyz, ray);\n"                        \
    "    float miss2 = dot(uGlobe.xyz, uGlobe.xyz) - along * along;\n" \
    "    float r2 = uGlobe.w * uGlobe.w;\n"                            \
    "    if (along <= 0.0 || miss2 >= r2) return false;\n"             \
    "    float enter = along - sqrt(r2 - miss2);\n"                    \
    "    return enter > 0.0 && enter < distance;\n"                    \
    "}\n"

// The position doubles as the normal, which holds for a sphere centred on the model's origin.
// There is no inverse transpose, so uModelView may rotate, move and scale evenly, but an uneven
// scale would tilt the normals. The fragment stage normalises them.
const char* const kGlobeVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uModelView;
uniform mat4 uProjection;
out vec3 vNormal;
out vec3 vViewPos;
out vec2 vUv;
void main() {
    vec4 viewPos = uModelView * vec4(aPosition, 1.0);
    vViewPos = viewPos.xyz;
    vNormal = mat3(uModelView) * aPosition;
    vUv = aUv;
    gl_Position = uProjection * viewPos;
}
)";

const char* const kGlobeFragment = R"(#version 300 es
precision highp float;
in vec3 vNormal;
in vec3 vViewPos;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uTint;
uniform vec3 uLightDir;
uniform float uLit;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec3 v = normalize(-vViewPos);
    vec3 base = texture(uTexture, vUv).rgb * uTint.rgb;
    float ndl = dot(n, uLightDir);
    // Wrapped diffuse: the night side fades softly instead of going black.
    float diffuse = smoothstep(-0.45, 1.0, ndl);
    vec3 color = base * mix(1.0, 0.30 + 0.85 * diffuse, uLit);
    // Blue-dominant texels are water: give them a soft sun glint.
    float water = clamp((base.b - max(base.r, base.g) * 0.95) * 5.0, 0.0, 1.0);
    // The glint's power of 70 as products (64 + 4 + 2), which cost far less
    // than pow's logarithm and exponential on a software rasterizer.
    float s2 = max(dot(n, normalize(uLightDir + v)), 0.0);
    s2 *= s2;
    float s4 = s2 * s2;
    float s8 = s4 * s4;
    float s64 = s8 * s8;
    s64 *= s64;
    s64 *= s64;
    color += uLit * water * (s64 * s4 * s2) * vec3(0.13, 0.15, 0.17);
    // The atmosphere thickens toward the edge: e^2.6, with e^0.6 as
    // mix(sqrt(e), e, 0.2), within 0.0015 of it over [0, 1].
    float e = 1.0 - max(dot(n, v), 0.0);
    float rim = e * e * mix(sqrt(e), e, 0.2);
    float dayRim = 0.35 + 0.65 * smoothstep(-0.4, 0.6, ndl);
    color = mix(color, vec3(0.50, 0.74, 1.0), rim * 0.62 * dayRim);
    fragColor = vec4(color * uTint.a, uTint.a);
}
)";

// uCenter is already in view space, as only the projection is applied, and adding nothing to z
// keeps the ring parallel to the screen. The radii are uniforms, so one mesh serves a globe of any
// size.
const char* const kHaloVertex = R"(#version 300 es
layout(location = 0) in vec3 aRing;  // direction in the plane, and 0 inner / 1 outer edge
uniform vec3 uCenter;
uniform float uInner;
uniform float uOuter;
uniform mat4 uProjection;
out vec3 vViewPos;
void main() {
    vViewPos = uCenter + vec3(aRing.xy * mix(uInner, uOuter, aRing.z), 0.0);
    gl_Position = uProjection * vec4(vViewPos, 1.0);
}
)";

// Taking away the part of uCenter that lies along the ray leaves the perpendicular, whose length
// is the miss distance. Glow is full at the silhouette and zero 0.16 radii beyond it: with radius
// 1 and a miss of 1.08, h is 0.08 and glow is 0.5 to the power 2.4, about 0.19. The ring's outer
// edge has to lie past the point where the glow reaches zero, or the glow would end in a hard
// line.
const char* const kHaloFragment = R"(#version 300 es
precision highp float;
in vec3 vViewPos;
uniform vec3 uCenter;
uniform float uRadius;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    // How far the view ray through this pixel passes from the globe's centre.
    vec3 dir = normalize(vViewPos);
    float miss = length(uCenter - dot(uCenter, dir) * dir);
    float h = max(miss - uRadius, 0.0) / uRadius;
    float glow = pow(max(0.0, 1.0 - h / 0.16), 2.4);
    fragColor = vec4(uColor.rgb * glow * uColor.a, 0.0);
}
)";

// Corners run from -0.5 to 0.5, and v is flipped so that the top corners sample v = 0. Setting z
// to w gives a depth of exactly 1.0 after the divide, so a GL_LESS test against a buffer cleared
// to 1.0 would reject the backdrop; the test has to accept equal depth.
const char* const kBackdropVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
uniform mat4 uModelViewProjection;
out vec2 vUv;
void main() {
    vUv = vec2(aCorner.x + 0.5, 0.5 - aCorner.y);
    gl_Position = uModelViewProjection * vec4(aCorner, 0.0, 1.0);
    // On the far plane: behind everything, wherever the backdrop stands.
    gl_Position.z = gl_Position.w;
}
)";

// Multiplies without applying alpha to the colour, so both the texture and uTint must already be
// premultiplied.
const char* const kBackdropFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uTint;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * uTint;
}
)";

// The cached sky, copied pixel for pixel over the whole viewport on the far plane.
const char* const kSkyVertex = R"(#version 300 es
void main() {
    // One triangle that covers the viewport.
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Fetches the texel with the same coordinates as the window pixel, without filtering or scaling.
// The sky texture therefore has to cover the viewport at its exact size, and the viewport has to
// start at the window's origin.
const char* const kSkyFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uSky;
out vec4 fragColor;
void main() {
    fragColor = texelFetch(uSky, ivec2(gl_FragCoord.xy), 0);
}
)";

const char* const kQuadVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec3 uLightDir;
uniform float uLit;
out vec2 vUv;
out vec2 vLight;
out vec3 vViewPos;
)" CARD_LIGHT R"(
void main() {
    vec4 viewPos = uView * uModel * vec4(aCorner, 0.0, 1.0);
    vViewPos = viewPos.xyz;
    vec3 face = normalize(mat3(uView) * -uModel[2].xyz);
    vLight = cardLight(face, (uView * uModel[3]).xyz, uLightDir, uLit);
    vUv = vec2(aCorner.x + 0.5, 0.5 - aCorner.y);
    gl_Position = uProjection * viewPos;
}
)";

const char* const kQuadFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec2 vLight;
in vec3 vViewPos;
uniform sampler2D uTexture;
uniform vec4 uTint;
)" BEHIND_GLOBE R"(
out vec4 fragColor;
void main() {
    if (behindGlobe(vViewPos)) discard;
    vec4 c = texture(uTexture, vUv) * uTint * vLight.y;
    if (c.a < 0.02) discard;  // engine::kLeastVisibleFade
    fragColor = vec4(c.rgb * vLight.x, c.a);
}
)";

const char* const kCardBatchVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iModel0;
layout(location = 2) in vec4 iModel1;
layout(location = 3) in vec4 iModel2;
layout(location = 4) in vec4 iModel3;
layout(location = 5) in vec4 iTint;
layout(location = 6) in vec2 iLayerLit;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec3 uLightDir;
out vec3 vUvw;
out vec4 vTint;
out vec2 vLight;
out vec3 vViewPos;
)" CARD_LIGHT R"(
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 viewPos = uView * model * vec4(aCorner, 0.0, 1.0);
    vViewPos = viewPos.xyz;
    vec3 face = normalize(mat3(uView) * -model[2].xyz);
    vLight = cardLight(face, (uView * model[3]).xyz, uLightDir, iLayerLit.y);
    vUvw = vec3(aCorner.x + 0.5, 0.5 - aCorner.y, iLayerLit.x);
    vTint = iTint;
    gl_Position = uProjection * viewPos;
}
)";

const char* const kCardBatchFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DArray;
in vec3 vUvw;
in vec4 vTint;
in vec2 vLight;
in vec3 vViewPos;
uniform sampler2DArray uPictures;
)" BEHIND_GLOBE R"(
out vec4 fragColor;
void main() {
    if (behindGlobe(vViewPos)) discard;
    vec4 c = texture(uPictures, vUvw) * vTint * vLight.y;
    if (c.a < 0.02) discard;  // engine::kLeastVisibleFade
    fragColor = vec4(c.rgb * vLight.x, c.a);
}
)";

// Only the centre goes through the view matrix; the corners are added afterwards in view space,
// which keeps the quad facing the camera however it turns. With corners at 0.5 either way,
// iPositionSize.w is the full width and vLocal runs from -1 to 1.
const char* const kParticleVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPositionSize;
layout(location = 2) in vec4 iColor;
uniform mat4 uView;
uniform mat4 uProjection;
out vec2 vLocal;
out vec4 vColor;
void main() {
    vec4 viewPos = uView * vec4(iPositionSize.xyz, 1.0);
    viewPos.xy += aCorner * iPositionSize.w;
    vLocal = aCorner * 2.0;
    vColor = iColor;
    gl_Position = uProjection * viewPos;
}
)";

// vColor comes with straight alpha and is premultiplied here on both paths. The sprite path maps
// vLocal from -1..1 to 0..1 with y flipped. A dot falls to zero at r = 1, before the quad's
// corners: at r = 0.5 soft is 0.5, squared to 0.25. Writing only 0.55 of the alpha lets more of
// the background through, so overlapping sparks brighten each other.
const char* const kParticleFragment = R"(#version 300 es
precision highp float;
in vec2 vLocal;
in vec4 vColor;
uniform sampler2D uSprite;
uniform float uUseSprite;
out vec4 fragColor;
void main() {
    if (uUseSprite > 0.5) {
        vec4 s = texture(uSprite, vec2(vLocal.x, -vLocal.y) * 0.5 + 0.5);
        fragColor = s * vec4(vColor.rgb * vColor.a, vColor.a);
        return;
    }
    float r = length(vLocal);
    float soft = 1.0 - smoothstep(0.0, 1.0, r);
    soft *= soft;
    // A white-hot core that adds light, inside a coloured halo.
    float core = 1.0 - smoothstep(0.0, 0.35, r);
    vec3 rgb = mix(vColor.rgb, vec3(1.0), core * 0.6);
    float a = vColor.a * soft;
    fragColor = vec4(rgb * a, a * 0.55);
}
)";

// Maps pixels with y pointing down to clip space with y pointing up: on a 800 x 600 screen, (400,
// 150) becomes (0, 0.5). What aUv means depends on the fragment shader: a texture coordinate for
// pictures and glyphs, a pixel offset for the skin.
const char* const kGuiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aParams;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vParams;
void main() {
    vUv = aUv;
    vColor = aColor;
    vParams = aParams;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// vColor has to be premultiplied already, which GuiRenderer::addPicture takes care of.
const char* const kGuiPictureFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// The atlas has one channel, so coverage is read from red. It scales all four components, which
// keeps a premultiplied text colour premultiplied at the glyph's soft edges.
const char* const kGuiGlyphFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv).r;
}
)";

// vUv is the pixel offset from the button's centre, vParams = (half width,
// half height, corner radius, variant), vColor = (top colour rgb, pressed).
const char* const kGuiSkinFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec4 vParams;
out vec4 fragColor;

float roundedBox(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

void main() {
    vec2 p = vUv;
    vec2 halfSize = vParams.xy;
    float radius = vParams.z;
    bool light = vParams.w > 0.5;
    float pressed = vColor.a;
    vec3 top = vColor.rgb;
    vec3 bottom = light ? top * vec3(0.88, 0.92, 0.98) : top * vec3(0.72, 0.70, 0.86);
    vec3 border = light ? vec3(0.58, 0.70, 0.96) : vec3(1.0, 1.0, 1.0);
    float t = clamp((p.y + halfSize.y) / (2.0 * halfSize.y), 0.0, 1.0);
    vec3 body = mix(top, bottom, pressed > 0.5 ? 1.0 - t * 0.5 : t) * (pressed > 0.5 ? 0.86 : 1.0);
    float d = roundedBox(p, halfSize, radius);
    float inside = clamp(0.5 - d, 0.0, 1.0);
    // A thin border just inside the edge, softer on the bold variant.
    float edge = clamp(1.0 - abs(d + 1.25) / 1.0, 0.0, 1.0) * (light ? 0.9 : 0.55);
    vec3 color = mix(body, border, edge);
    // Gloss on the upper half.
    color += (1.0 - smoothstep(0.0, 0.55, t)) * (pressed > 0.5 ? 0.0 : 0.07);
    // A soft shadow under the button, closer while pressed.
    float drop = pressed > 0.5 ? 1.0 : 2.5;
    float sd = roundedBox(p - vec2(0.0, drop), halfSize, radius);
    float shadow = (1.0 - smoothstep(-2.0, 4.0, sd)) * 0.28;
    float a = inside + shadow * (1.0 - inside);
    fragColor = vec4(color * inside, a);
}
)";

#undef CARD_LIGHT

}  // namespace engine::gl::shaders
