#version 440
// The weights of gaussian_blur.vert's sample points (to six digits), added in the order
// Qt5Compat's GaussianBlur adds them, so that the sum rounds the same.

layout(location = 0) in vec2 above9;
layout(location = 1) in vec2 above8;
layout(location = 2) in vec2 above7;
layout(location = 3) in vec2 above6;
layout(location = 4) in vec2 above5;
layout(location = 5) in vec2 above4;
layout(location = 6) in vec2 above3;
layout(location = 7) in vec2 above2;
layout(location = 8) in vec2 above1;
layout(location = 9) in vec2 above0;
layout(location = 10) in vec2 centre;
layout(location = 11) in vec2 below0;
layout(location = 12) in vec2 below1;
layout(location = 13) in vec2 below2;
layout(location = 14) in vec2 below3;
layout(location = 15) in vec2 below4;
layout(location = 16) in vec2 below5;
layout(location = 17) in vec2 below6;
layout(location = 18) in vec2 below7;
layout(location = 19) in vec2 below8;
layout(location = 20) in vec2 below9;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 dirstep;
};

layout(binding = 1) uniform sampler2D source;

void main()
{
    fragColor = (texture(source, above9) * 0.0124627
        + texture(source, above8) * 0.018026
        + texture(source, above7) * 0.025053
        + texture(source, above6) * 0.0334573
        + texture(source, above5) * 0.0429332
        + texture(source, above4) * 0.052938
        + texture(source, above3) * 0.062721
        + texture(source, above2) * 0.0714053
        + texture(source, above1) * 0.0781122
        + texture(source, above0) * 0.0821069
        + texture(source, centre) * 0.0415687
        + texture(source, below0) * 0.0821069
        + texture(source, below1) * 0.0781122
        + texture(source, below2) * 0.0714053
        + texture(source, below3) * 0.062721
        + texture(source, below4) * 0.052938
        + texture(source, below5) * 0.0429332
        + texture(source, below6) * 0.0334573
        + texture(source, below7) * 0.025053
        + texture(source, below8) * 0.018026
        + texture(source, below9) * 0.0124627) * qt_Opacity;
}
