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
const vec3 SUNLIGHT = vec3(0.27, 0.19, 0.1);

#stage vertex

void main() {
    emit(aWorld);
}

#stage fragment

void main() {
    fragColor = vec4(1.0);
}
