// All colours are premultiplied by their alpha.

precision highp float;

uniform sampler2D picture;
uniform vec3 fogColor;

in vec4 tint;
#ifdef TEXTURED
in vec2 texel;
#endif
#ifdef RAMPED
flat in vec2 texelRamp;
#endif
#ifdef IN_WORLD
in float fog;
#endif

out vec4 pixel;

// Only one mipmap is read, so lean towards the sharper one.
const float MIPMAP_BIAS = -0.4;
// Atmosphere::FADE_SHARE.
const float FADE_SHARE = 0.4;

void main() {
    pixel = tint;
#if defined(RAMPED)
    // Turns a glyph's distance field into coverage, and leaves a sprite as it is.
    pixel *= clamp(texture(picture, texel, MIPMAP_BIAS) * texelRamp.x + texelRamp.y, 0.0, 1.0);
#elif defined(TEXTURED)
    pixel *= texture(picture, texel, MIPMAP_BIAS);
#endif
#ifdef IN_WORLD
    pixel.rgb = mix(pixel.rgb, fogColor * pixel.a, clamp(fog, 0.0, 1.0));
    pixel *= clamp((1.0 - fog) / FADE_SHARE, 0.0, 1.0);
#endif
}
