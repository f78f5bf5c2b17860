// The picture's silhouette in the sprite's colour, which is white unless it is tinted: a flash.
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord).a;
}
