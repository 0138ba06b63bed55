/*
 * Builds one GL program from the two surface shader sources, with the caller's switches in front
 * of both, and feeds it the camera, light and fog of a view. The constructor compiles, attaches
 * and links, and turns a failure into an exception with the first line of GL's log. Uniforms stay
 * with their program, so SetView has to be called for each variant that draws a view.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "engine/platform/assets.h"
#include "engine/render/draw/view.h"

namespace {

// Keeps SetView from dividing by zero when the fog ends where it starts.
constexpr float SHORTEST_FOG = 0.01f;

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

std::string FirstLogLine(GLuint object, decltype(glGetShaderInfoLog) readLog) {
    std::array<char, 512> log{};
    readLog(object, log.size(), nullptr, log.data());
    const std::string text = log.data();
    return text.substr(0, text.find('\n'));
}

} // namespace

Program::Program(const std::string& switches) : id(glCreateProgram()) {
    Attach(GL_VERTEX_SHADER, "shaders/surface.vert", switches);
    Attach(GL_FRAGMENT_SHADER, "shaders/surface.frag", switches);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("cannot link the shaders: " + FirstLogLine(id, glGetProgramInfoLog));
}

Program::~Program() {
    glDeleteProgram(id);
}

void Program::Use() const {
    glUseProgram(id);
}

void Program::SetView(const View& view) const {
    const Atmosphere& air = view.atmosphere;
    const float fogLength = glm::max(air.fogEnd - air.fogStart, SHORTEST_FOG);
    // glUniform calls go to the program in use, so this must come before them.
    Use();
    glUniformMatrix4fv(glGetUniformLocation(id, "viewProjection"), 1, GL_FALSE, &view.viewProjection[0][0]);
    // distance * x + y runs from 0 at fogStart to 1 at fogEnd: for 45 and 90 it is distance / 45 -
    // 1.
    glUniform2f(glGetUniformLocation(id, "fogRamp"), 1 / fogLength, -air.fogStart / fogLength);
    Set("eye", view.eye);
    Set("toSun", view.toSun);
    Set("sunLight", Rgb(view.sunLight));
    Set("skyLight", Rgb(air.lightFromSky));
    Set("groundLight", Rgb(air.lightFromGround));
    Set("fogColor", Rgb(air.horizon));
}

void Program::Attach(unsigned stage, const std::string& assetName, const std::string& switches) const {
    // #version must come first. `switches` must be empty or end its last line, and #line makes the
    // log count lines from the start of the asset.
    const std::string source = "#version 300 es\n" + switches + "#line 1\n" + Assets::Read(assetName);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(id, shader);
    // It lives on for as long as it is attached.
    glDeleteShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        throw std::runtime_error("cannot compile " + assetName + ": " +
                                 FirstLogLine(shader, glGetShaderInfoLog));
    }
}

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(id, uniform), 1, &value.x);
}
