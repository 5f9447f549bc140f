// Everything behind the map: the sky, a panorama on a far shore, and the sea. It fills the view, whatever the size of
// its sprite.

uniform vec4 _MapSize;
uniform sampler2D _SkylineTex;
// In whole turns of the colour wheel.
uniform float _HueShift;

const float WATER_LINE = 4.0;

#stage vertex

// As in tools/bake/world/Skylines.cpp.
const vec2 PANORAMA_SIZE = vec2(160.0, 80.0);
const float HORIZON = 16.0;
// The shore stands this far behind the map, seen from one half-height in front of it. So it pans and zooms less.
const float SHORE_DISTANCE = 26.0;

out vec2 vPanorama;
// 0 at the horizon, 1 at the map's water line.
out float vNearness;
flat out mat3 vHueTurn;

// Keeps each colour's brightness, or the greens would glare and the blues turn murky.
mat3 hueTurn(float turns) {
    const vec3 BRIGHTNESS = vec3(0.3, 0.59, 0.11);
    vec3 share = (1.0 + 2.0 * cos(radians(360.0 * turns - vec3(0.0, 120.0, 240.0)))) / 3.0;
    mat3 turn = mat3(share, share.zxy, share.yzx);
    return turn + outerProduct(vec3(1.0), BRIGHTNESS - BRIGHTNESS * turn);
}

void main() {
    emit(_ViewRect.xy + aUv * _ViewRect.zw);

    vec2 eye = _ViewRect.xy + 0.5 * _ViewRect.zw;
    float spread = 1.0 + SHORE_DISTANCE / (0.5 * _ViewRect.w);
    vec2 onShore = eye + (vWorld - eye) * spread;
    vPanorama = (onShore + vec2(0.0, HORIZON - WATER_LINE)) / PANORAMA_SIZE;
    vNearness = (WATER_LINE - onShore.y) / max((eye.y - WATER_LINE) * (spread - 1.0), HORIZON);
    vHueTurn = hueTurn(_HueShift);
}

#stage fragment

// As in tools/bake/world/Water.cpp, so that the open sea joins the map's own water.
const float WAVELENGTH = 1.5;
const float TROUGH = WATER_LINE + 0.16;
const float FOAM_THICKNESS = 0.14;
const float DEEP_FROM = WATER_LINE - 0.9;
const vec3 FOAM = vec3(0.85, 0.98, 0.96);
const vec3 SHALLOWS = vec3(0.16, 0.66, 0.68);
const vec3 DEEP = vec3(0.025, 0.19, 0.25);

const float CREST_HEIGHT = 0.34;
const vec3 OFFSHORE = vec3(0.3, 0.68, 0.72);
const vec3 HIGH_SKY = vec3(0.36, 0.42, 0.72);

in vec2 vPanorama;
in float vNearness;
flat in mat3 vHueTurn;

vec3 withSea(vec3 behind) {
    // Along the map the water strip brings its own, moving crests.
    float crest = vWorld.x > 0.0 && vWorld.x < _MapSize.x ? 0.0 : CREST_HEIGHT;
    float rise = 1.0 - abs(2.0 * fract(vWorld.x / WAVELENGTH) - 1.0);
    float depth = TROUGH + crest * rise * rise - vWorld.y;
    vec2 cover = clamp(vec2(depth, depth - FOAM_THICKNESS) * (_ScreenSize.y / _ViewRect.w) + 0.5, 0.0, 1.0);
    vec3 water = mix(SHALLOWS, DEEP, clamp((TROUGH - vWorld.y) / (TROUGH - DEEP_FROM), 0.0, 1.0));
    return mix(mix(behind, FOAM, cover.x), water, cover.y);
}

void main() {
    vec3 color = vHueTurn * texture(_SkylineTex, vPanorama, -0.5).rgb;
    color = mix(color, HIGH_SKY, clamp(0.4 * (vPanorama.y - 1.0), 0.0, 0.6));
    color = mix(color, OFFSHORE, clamp(0.8 * vNearness, 0.0, 1.0));
    if (vWorld.y < TROUGH + 2.0 * CREST_HEIGHT) color = withSea(color);
    fragColor = vec4(color, 1.0);
}
