#include "platform/desktop/drawing/KeptFrame.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/Text.h"

namespace solvary {
namespace {

// EGL and GLX, as far as they are asked here; SDL has loaded whichever the window uses.
using EglInt = std::int32_t;
constexpr EglInt eglDraw = 0x305A;
constexpr EglInt eglExtensions = 0x3055;
constexpr EglInt eglLargestPbuffer = 0x3058;
constexpr EglInt eglBufferAge = 0x313D;
constexpr int glxBackBufferAge = 0x20F4;

bool mentions(const char* list, std::string_view name) {
    return std::ranges::count(text::split(list ? list : "", ' '), name) > 0;
}

template <class Function>
Function lookUp(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

bool usesEgl() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "x11" || SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE) == SDL_TRUE;
}

}  // namespace

struct KeptFrame::Gl {
    Gl()
        : genFramebuffers(lookUp<PFNGLGENFRAMEBUFFERSPROC>("glGenFramebuffers")),
          deleteFramebuffers(lookUp<PFNGLDELETEFRAMEBUFFERSPROC>("glDeleteFramebuffers")),
          bindFramebuffer(lookUp<PFNGLBINDFRAMEBUFFERPROC>("glBindFramebuffer")),
          framebufferTexture2D(lookUp<PFNGLFRAMEBUFFERTEXTURE2DPROC>("glFramebufferTexture2D")),
          checkFramebufferStatus(lookUp<PFNGLCHECKFRAMEBUFFERSTATUSPROC>("glCheckFramebufferStatus")),
          blitFramebuffer(lookUp<PFNGLBLITFRAMEBUFFERPROC>("glBlitFramebuffer")),
          clipControl(lookUp<PFNGLCLIPCONTROLPROC>("glClipControl")),
          genTextures(lookUp<void(APIENTRY*)(GLsizei, GLuint*)>("glGenTextures")),
          deleteTextures(lookUp<void(APIENTRY*)(GLsizei, const GLuint*)>("glDeleteTextures")),
          bindTexture(lookUp<void(APIENTRY*)(GLenum, GLuint)>("glBindTexture")),
          texImage2D(
              lookUp<void(APIENTRY*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)>(
                  "glTexImage2D")),
          getIntegerv(lookUp<void(APIENTRY*)(GLenum, GLint*)>("glGetIntegerv")),
          isEnabled(lookUp<GLboolean(APIENTRY*)(GLenum)>("glIsEnabled")),
          enable(lookUp<void(APIENTRY*)(GLenum)>("glEnable")),
          disable(lookUp<void(APIENTRY*)(GLenum)>("glDisable")) {}

    /// Framebuffers, their blits, and a clip origin at the top, as OpenGL 4.5 has them.
    bool canLayer() const {
        return genFramebuffers && deleteFramebuffers && bindFramebuffer && framebufferTexture2D &&
               checkFramebufferStatus && blitFramebuffer && clipControl && genTextures && deleteTextures &&
               bindTexture && texImage2D && getIntegerv && isEnabled && enable && disable &&
               SDL_GL_ExtensionSupported("GL_ARB_clip_control") == SDL_TRUE &&
               SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object") == SDL_TRUE;
    }

    PFNGLGENFRAMEBUFFERSPROC genFramebuffers;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer;
    PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus;
    PFNGLBLITFRAMEBUFFERPROC blitFramebuffer;
    PFNGLCLIPCONTROLPROC clipControl;
    void(APIENTRY* genTextures)(GLsizei, GLuint*);
    void(APIENTRY* deleteTextures)(GLsizei, const GLuint*);
    void(APIENTRY* bindTexture)(GLenum, GLuint);
    void(APIENTRY* texImage2D)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
    void(APIENTRY* getIntegerv)(GLenum, GLint*);
    GLboolean(APIENTRY* isEnabled)(GLenum);
    void(APIENTRY* enable)(GLenum);
    void(APIENTRY* disable)(GLenum);

    // The back buffer's age, by EGL's or by GLX's extension.
    void* (*eglGetCurrentDisplay)() = nullptr;
    void* (*eglGetCurrentSurface)(EglInt) = nullptr;
    unsigned (*eglQuerySurface)(void*, void*, EglInt, EglInt*) = nullptr;
    void* (*glXGetCurrentDisplay)() = nullptr;
    unsigned long (*glXGetCurrentDrawable)() = nullptr;
    void (*glXQueryDrawable)(void*, unsigned long, int, unsigned*) = nullptr;
};

KeptFrame::KeptFrame(SDL_Renderer& renderer, SDL_Window& window) : renderer(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view(info.name) != "opengl" ||
        (SDL_GetWindowFlags(&window) & SDL_WINDOW_OPENGL) == 0) {
        return;
    }
    // The renderer's context is the current one from here on.
    SDL_RenderFlush(&renderer);
    gl = std::make_unique<Gl>();
    const char* chosen = std::getenv("SOLVARY_KEPT_FRAME");
    const std::string_view choice = chosen ? chosen : "";
    if (choice == "nowhere") return;

    if (choice != "layer" && usesEgl()) {
        gl->eglGetCurrentDisplay = lookUp<decltype(gl->eglGetCurrentDisplay)>("eglGetCurrentDisplay");
        gl->eglGetCurrentSurface = lookUp<decltype(gl->eglGetCurrentSurface)>("eglGetCurrentSurface");
        gl->eglQuerySurface = lookUp<decltype(gl->eglQuerySurface)>("eglQuerySurface");
        const auto queryString = lookUp<const char* (*)(void*, EglInt)>("eglQueryString");
        void* display = gl->eglGetCurrentDisplay ? gl->eglGetCurrentDisplay() : nullptr;
        void* surface = display && gl->eglGetCurrentSurface ? gl->eglGetCurrentSurface(eglDraw) : nullptr;
        if (surface && gl->eglQuerySurface && queryString) {
            // A buffer of pixels off screen is never swapped, so it keeps what was drawn in it.
            EglInt largest = -1;
            gl->eglQuerySurface(display, surface, eglLargestPbuffer, &largest);
            neverSwapped = largest != -1;
            if (neverSwapped || mentions(queryString(display, eglExtensions), "EGL_EXT_buffer_age")) {
                where = Kind::BackBuffer;
                return;
            }
        }
    } else if (choice != "layer") {
        const auto queryExtensions = lookUp<const char* (*)(void*, int)>("glXQueryExtensionsString");
        gl->glXGetCurrentDisplay = lookUp<decltype(gl->glXGetCurrentDisplay)>("glXGetCurrentDisplay");
        gl->glXGetCurrentDrawable = lookUp<decltype(gl->glXGetCurrentDrawable)>("glXGetCurrentDrawable");
        gl->glXQueryDrawable = lookUp<decltype(gl->glXQueryDrawable)>("glXQueryDrawable");
        void* display = gl->glXGetCurrentDisplay ? gl->glXGetCurrentDisplay() : nullptr;
        if (display && queryExtensions && gl->glXGetCurrentDrawable && gl->glXQueryDrawable &&
            mentions(queryExtensions(display, 0), "GLX_EXT_buffer_age")) {
            where = Kind::BackBuffer;
            return;
        }
    }
    if (gl->canLayer()) where = Kind::Layer;
}

KeptFrame::~KeptFrame() {
    dropLayer();
}

int KeptFrame::backBufferAge() const {
    if (where != Kind::BackBuffer) return 0;
    if (neverSwapped) return 1;
    if (gl->eglQuerySurface) {
        EglInt age = 0;
        void* display = gl->eglGetCurrentDisplay();
        if (gl->eglQuerySurface(display, gl->eglGetCurrentSurface(eglDraw), eglBufferAge, &age) == 0) return 0;
        return age;
    }
    unsigned age = 0;
    gl->glXQueryDrawable(gl->glXGetCurrentDisplay(), gl->glXGetCurrentDrawable(), glxBackBufferAge, &age);
    return static_cast<int>(age);
}

bool KeptFrame::start(Viewport size) {
    if (where != Kind::Layer) return true;
    SDL_RenderFlush(&renderer);
    if (size != layerSize) {
        dropLayer();
        GLint bound = 0;
        gl->getIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        gl->genTextures(1, &layerTexture);
        gl->bindTexture(GL_TEXTURE_2D, layerTexture);
        // In the window's own order of bytes, so that the copy is a plain one.
        gl->texImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                       nullptr);
        gl->bindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
        gl->genFramebuffers(1, &layerBuffer);
        gl->bindFramebuffer(GL_FRAMEBUFFER, layerBuffer);
        gl->framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layerTexture, 0);
        if (gl->checkFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            gl->bindFramebuffer(GL_FRAMEBUFFER, 0);
            dropLayer();
            where = Kind::Nowhere;
            return false;
        }
        layerSize = size;
    }
    gl->bindFramebuffer(GL_FRAMEBUFFER, layerBuffer);
    // SDL goes on drawing as into the window. The window's rows are stored from the top, a framebuffer's from the
    // bottom, and which of two rows gets the pixels whose centres lie on a level edge follows the order of storage:
    // drawn plainly, a sprite whose edges pass through pixel centres would lie a row off in the layer. With the clip
    // origin at the top, the layer's rows are stored as the window's, and every pixel comes out the same. Only the
    // clip boxes, which SDL still gives from the bottom, are then mirrored, by the caller.
    gl->clipControl(GL_UPPER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    return true;
}

void KeptFrame::finish() {
    if (where != Kind::Layer) return;
    SDL_RenderFlush(&renderer);
    gl->clipControl(GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    const bool scissored = gl->isEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    if (scissored) gl->disable(GL_SCISSOR_TEST);
    gl->bindFramebuffer(GL_READ_FRAMEBUFFER, layerBuffer);
    gl->bindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The layer's rows, counted from the bottom, hold the window's counted from the top.
    gl->blitFramebuffer(0, 0, layerSize.width, layerSize.height, 0, layerSize.height, layerSize.width, 0,
                        GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl->bindFramebuffer(GL_FRAMEBUFFER, 0);
    if (scissored) gl->enable(GL_SCISSOR_TEST);
}

void KeptFrame::dropLayer() {
    if (layerBuffer != 0) gl->deleteFramebuffers(1, &layerBuffer);
    if (layerTexture != 0) gl->deleteTextures(1, &layerTexture);
    layerBuffer = layerTexture = 0;
    layerSize = {};
}

}  // namespace solvary
