#version 440
// Qt5Compat's ColorOverlay: every pixel of the source in the colour, its alpha kept; the colour's
// own alpha mixes it with the source's colour.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 color;
};

layout(binding = 1) uniform sampler2D source;

void main()
{
    vec4 pixel = texture(source, qt_TexCoord0);
    vec3 unpremultiplied = pixel.rgb / max(pixel.a, 1.0 / 256.0);
    vec3 tint = color.rgb / max(color.a, 1.0 / 256.0);
    fragColor = vec4(mix(unpremultiplied, tint, color.a) * pixel.a, pixel.a) * qt_Opacity;
}
