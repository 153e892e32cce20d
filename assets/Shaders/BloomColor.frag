// A colour balance: each channel is scaled by twice its value (0.5 leaves it as it is, 1
// doubles it, 0 removes it), and _Strength of the result replaces the picture.
uniform float _Strength;
uniform float _Red;
uniform float _Green;
uniform float _Blue;

void main() {
    vec4 colour = texture(_MainTex, uv);
    vec3 balanced = colour.rgb * 2.0 * vec3(_Red, _Green, _Blue);
    fragColor = vec4(mix(colour.rgb, balanced, clamp(_Strength, 0.0, 1.0)), colour.a);
}
