// A brighter picture, with a slanted band of light that sweeps across it.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_time;

void main() {
  vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
  float phase = fract((gl_FragCoord.x + 0.5 * gl_FragCoord.y) / 600.0 - 0.5 * u_time);
  float band = 1.0 - smoothstep(0.0, 0.08, abs(phase - 0.5));
  gl_FragColor = vec4(mix(color.rgb, vec3(color.a), 0.15 + 0.45 * band), color.a);
}
