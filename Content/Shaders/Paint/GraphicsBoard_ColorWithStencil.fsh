// Only the paint shows, in the picture's shape.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_texture1;

void main() {
  vec4 picture = texture2D(u_texture, v_texCoord);
  vec4 paint = texture2D(u_texture1, v_texCoord);
  gl_FragColor = v_fragmentColor * paint * picture.a;
}
