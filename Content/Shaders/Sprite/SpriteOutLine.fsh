// A coloured line along the picture's edge. It lies just inside too, so it shows where the picture has no margin.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_time;
uniform vec3 u_outlineColor;
uniform float u_radius;     // A share of the picture's size.
uniform float u_threshold;  // The greater, the more solid the line.
uniform int u_isBlink;      // 0 blinks.
uniform vec4 u_frame;       // The picture's corner and extent in its texture.

float AlphaAt(vec2 point) {
  vec2 inside = step(u_frame.xy, point) * step(point, u_frame.xy + u_frame.zw);
  return inside.x * inside.y * texture2D(u_texture, point).a;
}

void main() {
  vec4 color = texture2D(u_texture, v_texCoord);
  float least = color.a;
  float most = color.a;
  for (int i = 0; i < 8; ++i) {
    float angle = float(i) * 0.7854;
    float alpha = AlphaAt(v_texCoord + 4.0 * u_radius * u_frame.zw * vec2(cos(angle), sin(angle)));
    least = min(least, alpha);
    most = max(most, alpha);
  }
  float edge = min((most - least) * u_threshold, 1.0);
  if (u_isBlink == 0) edge *= 0.6 + 0.4 * cos(9.0 * u_time);
  gl_FragColor = v_fragmentColor * mix(color, vec4(u_outlineColor, 1.0), edge);
}
