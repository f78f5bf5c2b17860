// The picture in the browns of old parchment.
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

const vec3 kLuminance = vec3(0.299, 0.587, 0.114);
const vec3 kTone = vec3(1.2, 1.0, 0.72);

void main() {
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
    // A premultiplied channel must not exceed its alpha.
    gl_FragColor = vec4(min(dot(color.rgb, kLuminance) * kTone, color.a), color.a);
}
