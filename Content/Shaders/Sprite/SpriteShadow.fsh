// The picture's shape as a half-clear shadow.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

void main() {
  gl_FragColor = vec4(0.0, 0.0, 0.0, 0.5 * v_fragmentColor.a * texture2D(u_texture, v_texCoord).a);
}
