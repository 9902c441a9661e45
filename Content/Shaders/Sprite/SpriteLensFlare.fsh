// A sun in the picture's upper left, with a halo and ghosts along the line through the middle.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec2 textureResolution;
uniform vec2 resolution;

float Disc(vec2 point, vec2 centre, float radius) { return 1.0 - smoothstep(0.0, radius, distance(point, centre)); }

void main() {
  vec4 color = texture2D(u_texture, v_texCoord);
  // Round, whatever the picture's shape, and never larger than the screen.
  vec2 point = (v_texCoord - 0.5) * textureResolution / min(textureResolution.y, resolution.y);
  vec2 sun = vec2(-0.25, -0.25);
  vec3 flare = vec3(1.0, 0.95, 0.8) * Disc(point, sun, 0.2) + vec3(0.3, 0.22, 0.1) * Disc(point, sun, 0.9) +
               vec3(0.1, 0.25, 0.2) * Disc(point, -0.4 * sun, 0.12) + vec3(0.2, 0.12, 0.3) * Disc(point, -sun, 0.2);
  gl_FragColor = v_fragmentColor * vec4(min(color.rgb + flare * color.a, color.a), color.a);
}
