#version 440
// One pass of BlurredImage's Gaussian blur, as Qt5Compat's GaussianBlur builds it for 41 samples
// and a deviation of 10: the 41 taps a source pixel (dirstep) apart, weighted exp(-d^2 / 200),
// read in 21 linearly filtered samples, each between two taps. The sample points are computed
// here, the weights in gaussian_blur.frag. Built with the app: a shader compiled at run time cost
// the first start more than 100 ms.

layout(location = 0) in vec4 qt_Vertex;
layout(location = 1) in vec2 qt_MultiTexCoord0;

layout(location = 0) out vec2 above9;
layout(location = 1) out vec2 above8;
layout(location = 2) out vec2 above7;
layout(location = 3) out vec2 above6;
layout(location = 4) out vec2 above5;
layout(location = 5) out vec2 above4;
layout(location = 6) out vec2 above3;
layout(location = 7) out vec2 above2;
layout(location = 8) out vec2 above1;
layout(location = 9) out vec2 above0;
layout(location = 10) out vec2 centre;
layout(location = 11) out vec2 below0;
layout(location = 12) out vec2 below1;
layout(location = 13) out vec2 below2;
layout(location = 14) out vec2 below3;
layout(location = 15) out vec2 below4;
layout(location = 16) out vec2 below5;
layout(location = 17) out vec2 below6;
layout(location = 18) out vec2 below7;
layout(location = 19) out vec2 below8;
layout(location = 20) out vec2 below9;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 dirstep;
};

void main()
{
    gl_Position = qt_Matrix * qt_Vertex;
    above9 = qt_MultiTexCoord0 + dirstep * 19.4514;
    above8 = qt_MultiTexCoord0 + dirstep * 17.4564;
    above7 = qt_MultiTexCoord0 + dirstep * 15.4613;
    above6 = qt_MultiTexCoord0 + dirstep * 13.4663;
    above5 = qt_MultiTexCoord0 + dirstep * 11.4713;
    above4 = qt_MultiTexCoord0 + dirstep * 9.47627;
    above3 = qt_MultiTexCoord0 + dirstep * 7.48126;
    above2 = qt_MultiTexCoord0 + dirstep * 5.48625;
    above1 = qt_MultiTexCoord0 + dirstep * 3.49125;
    above0 = qt_MultiTexCoord0 + dirstep * 1.49625;
    centre = qt_MultiTexCoord0;
    below0 = qt_MultiTexCoord0 - dirstep * 1.49625;
    below1 = qt_MultiTexCoord0 - dirstep * 3.49125;
    below2 = qt_MultiTexCoord0 - dirstep * 5.48625;
    below3 = qt_MultiTexCoord0 - dirstep * 7.48126;
    below4 = qt_MultiTexCoord0 - dirstep * 9.47627;
    below5 = qt_MultiTexCoord0 - dirstep * 11.4713;
    below6 = qt_MultiTexCoord0 - dirstep * 13.4663;
    below7 = qt_MultiTexCoord0 - dirstep * 15.4613;
    below8 = qt_MultiTexCoord0 - dirstep * 17.4564;
    below9 = qt_MultiTexCoord0 - dirstep * 19.4514;
}
