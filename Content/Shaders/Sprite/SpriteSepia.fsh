// The picture in the browns of an old photograph.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

void main() {
  vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
  float light = dot(color.rgb, vec3(0.299, 0.587, 0.114));
  gl_FragColor = vec4(min(light * vec3(1.2, 1.0, 0.75), color.a), color.a);
}
