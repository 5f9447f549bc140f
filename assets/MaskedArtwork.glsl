// The landmass and the objects in it, cut to what the craters have left. Every edge comes from one read of the edge
// field (terrain/EdgeField.h). Lengths are in mask pixels.

uniform sampler2D _EdgeField;
uniform vec2 _EdgeFieldRange;
uniform vec4 _WorldRect;
uniform vec2 _TerrainTexelSize;
uniform float _IsObject;

// The landmass alone sets these.
uniform vec2 _ArtworkTiling;
uniform float _EdgeWidthPixels;
uniform vec4 _EdgeColor;
uniform sampler2D _GrassFringeTex;
uniform float _GrassFringeTiling;
uniform float _GrassFringeDepthPixels;
uniform float _GrassFringeOpacity;

const vec3 INK = vec3(0.17, 0.09, 0.2);
const float INK_WIDTH = 1.5;
const float EDGE_TINT = 0.35;

void main() {
    vec2 place = (vWorld - _WorldRect.xy) / _WorldRect.zw;
    vec3 field = texture(_EdgeField, place).rgb;
    float inside = (mix(field.r, field.g, _IsObject) - 0.5) * _EdgeFieldRange.x;
    float depth = field.b * _EdgeFieldRange.y;
    float screenPixel = _ViewRect.w / _ScreenSize.y / (_WorldRect.w * _TerrainTexelSize.y);

    vec4 art = texture(_MainTex, vUv * max(_ArtworkTiling, 1.0));
    if (_GrassFringeOpacity > 0.0) {
        float below = depth / _GrassFringeDepthPixels;
        vec4 grass = textureLod(_GrassFringeTex, vec2(place.x * _GrassFringeTiling, 1.0 - below), 0.0);
        grass *= _GrassFringeOpacity * step(below, 1.0);
        art.rgb = art.rgb * (1.0 - grass.a) + grass.rgb;
    }
    float rim = clamp((_EdgeWidthPixels - inside) / 2.0, 0.0, 1.0) * _EdgeColor.a;
    art.rgb = mix(art.rgb, _EdgeColor.rgb * art.a, rim * EDGE_TINT);
    art.rgb = mix(INK * art.a, art.rgb, clamp((inside - INK_WIDTH) / screenPixel + 0.5, 0.0, 1.0));
    fragColor = art * vColor * clamp(inside / screenPixel + 0.5, 0.0, 1.0);
}
