// Film grain that changes from frame to frame.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec2 resolution;
uniform float u_time;

void main() {
  vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
  vec2 cell = mod(floor(v_texCoord * resolution), 97.0) + 13.0 * fract(u_time);
  float grain = fract(sin(dot(cell, vec2(3.17, 7.31))) * 437.5) - 0.5;
  gl_FragColor = vec4(clamp(color.rgb + 0.25 * grain * color.a, 0.0, color.a), color.a);
}
