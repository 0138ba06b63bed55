// Everything that is drawn goes through this shader and surface.frag. The renderer puts the version
// line in front, with the switches of the variant: IN_WORLD, TEXTURED, RAMPED.

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec3 normal;
layout(location = 4) in float gloss;
layout(location = 5) in vec2 ramp;

uniform mat4 viewProjection;
uniform vec3 eye, toSun, sunLight, skyLight, groundLight;
// The fog's share at a view depth is depth * x + y.
uniform vec2 fogRamp;

out vec4 tint;
#ifdef TEXTURED
out vec2 texel;
#endif
#ifdef RAMPED
flat out vec2 texelRamp;
#endif
#ifdef IN_WORLD
out float fog;
#endif

const float HIGHLIGHT_TIGHTNESS = 14.0, HIGHLIGHT = 0.32, RIM = 0.16;

vec3 Lit() {
    float size = length(normal);
    if (size == 0.0) return color.rgb;
    vec3 facing = normal / size;
    vec3 toEye = normalize(eye - position);
    vec3 light = mix(groundLight, skyLight, facing.y * 0.5 + 0.5) + sunLight * max(dot(facing, toSun), 0.0);
    // Brighter than white would wash the colours out.
    light = min(light, 1.06);
    float highlight = pow(max(dot(facing, normalize(toSun + toEye)), 0.0), HIGHLIGHT_TIGHTNESS);
    float rim = 1.0 - abs(dot(facing, toEye));
    return color.rgb * light + gloss * color.a * (highlight * HIGHLIGHT + rim * rim * rim * RIM);
}

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
#ifdef IN_WORLD
    tint = vec4(Lit(), color.a);
    // Clamped only for each pixel, or a long road would fog evenly from end to end.
    fog = gl_Position.w * fogRamp.x + fogRamp.y;
#else
    tint = color;
#endif
#ifdef TEXTURED
    texel = uv;
#endif
#ifdef RAMPED
    texelRamp = ramp;
#endif
}
