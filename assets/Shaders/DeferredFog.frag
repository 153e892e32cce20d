// The scene's fog laid over a picture from its camera's depth buffer: each pixel's distance
// comes from the ray through it to the far plane, interpolated between the far frustum
// corners, shortened to the pixel's depth.

// The far corners in the camera's space: bottom-left, bottom-right, top-left, top-right, so
// that corner x + 2y lies at uv (x, y).
uniform vec4 _FrustumCorners[4];

void main() {
    vec4 colour = texture(_MainTex, uv);
    vec3 ray = mix(mix(_FrustumCorners[0].xyz, _FrustumCorners[1].xyz, uv.x),
                   mix(_FrustumCorners[2].xyz, _FrustumCorners[3].xyz, uv.x), uv.y);
    float depth = linearEyeDepth(texture(_CameraDepthTexture, uv).r);
    float distance = length(ray) * depth / _ProjectionParams.z;
    fragColor = vec4(applyFog(colour.rgb, distance), colour.a);
}
