// The picture without its colours.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

void main() {
  vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
  gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
