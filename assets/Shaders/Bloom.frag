// Bloom: a pyramid of half-size pictures of what is brighter than a threshold, blurred on the
// way down and added back up, then laid over the picture.
// Pass 0 keeps the bright part of the source at half size, 1 halves again, 2 (added to its
// destination) doubles, 3 adds the bloom (_MainTex) to the picture (_SourceTex), 4 shows the
// bloom alone.

// (threshold, threshold - knee, 2 * knee, 0.25 / knee): the soft knee runs from
// threshold - knee to threshold + knee.
uniform vec4 _Filter;
uniform float _Intensity;
uniform sampler2D _SourceTex;

// The mean of four samples `delta` texels away on the diagonals: with bilinear filtering, a
// box filter over the texels around `at`.
vec3 sampleBox(vec2 at, float delta) {
    vec4 offset = _MainTex_TexelSize.xyxy * vec4(-delta, -delta, delta, delta);
    vec3 sum = texture(_MainTex, at + offset.xy).rgb + texture(_MainTex, at + offset.zy).rgb +
               texture(_MainTex, at + offset.xw).rgb + texture(_MainTex, at + offset.zw).rgb;
    return sum * 0.25;
}

vec3 prefilter(vec3 colour) {
    float brightness = max(colour.r, max(colour.g, colour.b));
    float soft = clamp(brightness - _Filter.y, 0.0, _Filter.z);
    soft = soft * soft * _Filter.w;
    float contribution = max(soft, brightness - _Filter.x) / max(brightness, 0.00001);
    return colour * contribution;
}

void main() {
    if (_Pass == 0) {
        fragColor = vec4(prefilter(sampleBox(uv, 1.0)), 1.0);
    } else if (_Pass == 1) {
        fragColor = vec4(sampleBox(uv, 1.0), 1.0);
    } else if (_Pass == 2) {
        fragColor = vec4(sampleBox(uv, 0.5), 1.0);
    } else if (_Pass == 3) {
        vec4 colour = texture(_SourceTex, uv);
        fragColor = vec4(colour.rgb + _Intensity * sampleBox(uv, 0.5), colour.a);
    } else {
        fragColor = vec4(_Intensity * sampleBox(uv, 0.5), 1.0);
    }
}
