// The picture with its own blurred light added.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec2 resolution;

void main() {
  vec4 glow = vec4(0.0);
  for (int x = -2; x <= 2; ++x) {
    for (int y = -2; y <= 2; ++y) glow += texture2D(u_texture, v_texCoord + 2.0 * vec2(x, y) / resolution);
  }
  gl_FragColor = v_fragmentColor * min(texture2D(u_texture, v_texCoord) + 0.6 * glow / 25.0, 1.0);
}
