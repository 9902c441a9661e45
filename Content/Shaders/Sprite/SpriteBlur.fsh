// The mean of a square of samples, the nearer ones counting for more.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec2 resolution;
uniform float blurRadius;  // In pixels.
uniform float sampleNum;   // To each side; loops must have a fixed bound, so no more than kMostSamples.

const int kMostSamples = 8;

void main() {
  float samples = clamp(floor(sampleNum), 1.0, float(kMostSamples));
  vec2 stride = blurRadius / samples / resolution;
  vec4 sum = vec4(0.0);
  float total = 0.0;
  for (int x = -kMostSamples; x <= kMostSamples; ++x) {
    for (int y = -kMostSamples; y <= kMostSamples; ++y) {
      vec2 offset = vec2(x, y);
      vec2 nearness = max(samples + 1.0 - abs(offset), 0.0);
      float weight = nearness.x * nearness.y;
      if (weight > 0.0) sum += weight * texture2D(u_texture, v_texCoord + offset * stride);
      total += weight;
    }
  }
  gl_FragColor = v_fragmentColor * sum / total;
}
