/*
 * Stamps each GL object name with the number of the context it was made in. Opening or closing a
 * context raises that number, which voids the earlier names at once. Names that die on another
 * thread than the context's are queued as orphans until `deleteOrphans`, which must run on the
 * context's thread.
 */
#include "engine/render/gl/Name.h"

#include <GLES2/gl2.h>

#include <array>
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace vellora::gl {

namespace {

// Sizes `counts`, which is indexed by `Kind`, so a new kind must raise it.
constexpr size_t kKindCount = 4;

struct Context {
    // Atomic because `get` reads it without the mutex.
    std::atomic<unsigned> number = 0;
    std::array<std::atomic<int>, kKindCount> counts{};
    std::mutex mutex;
    std::thread::id thread;
    std::vector<std::pair<Name::Kind, GLuint>> orphans;
};

// Never destroyed, because statics own names too.
Context& context() {
    static Context& instance = *new Context;
    return instance;
}

GLuint createObject(Name::Kind kind) {
    GLuint name = 0;
    switch (kind) {
    case Name::Kind::Texture:
        glGenTextures(1, &name);
        break;
    case Name::Kind::Framebuffer:
        glGenFramebuffers(1, &name);
        break;
    case Name::Kind::Renderbuffer:
        glGenRenderbuffers(1, &name);
        break;
    case Name::Kind::Program:
        name = glCreateProgram();
        break;
    }
    return name;
}

void deleteObject(Name::Kind kind, GLuint name) {
    switch (kind) {
    case Name::Kind::Texture:
        return glDeleteTextures(1, &name);
    case Name::Kind::Framebuffer:
        return glDeleteFramebuffers(1, &name);
    case Name::Kind::Renderbuffer:
        return glDeleteRenderbuffers(1, &name);
    case Name::Kind::Program:
        return glDeleteProgram(name);
    }
}

void changeContext(std::thread::id thread) {
    const std::lock_guard lock(context().mutex);
    ++context().number;
    context().thread = thread;
    // These objects went with their context; in a new one the same numbers could belong to other
    // objects.
    context().orphans.clear();
}

} // namespace

Name::Name(Kind kind) : m_kind(kind), m_context(context().number) {
    if (isUsable())
        m_name = createObject(kind);
    if (m_name)
        ++context().counts[static_cast<size_t>(kind)];
}

Name::~Name() {
    if (!m_name)
        return;
    --context().counts[static_cast<size_t>(m_kind)];
    const std::lock_guard lock(context().mutex);
    // Checked under the lock, so that the context cannot change between this test and the
    // deletion.
    if (!get())
        return;
    if (std::this_thread::get_id() == context().thread)
        deleteObject(m_kind, m_name);
    else
        context().orphans.emplace_back(m_kind, m_name);
}

// The members start out as an empty name, which the swap leaves in `other`.
Name::Name(Name&& other) noexcept {
    *this = std::move(other);
}

Name& Name::operator=(Name&& other) noexcept {
    // The former object passes to `other`, whose destructor deletes it; for a temporary that is at
    // the end of the statement.
    std::swap(m_kind, other.m_kind);
    std::swap(m_name, other.m_name);
    std::swap(m_context, other.m_context);
    return *this;
}

unsigned Name::get() const {
    return m_context == context().number ? m_name : 0;
}

int Name::count(Kind kind) {
    return context().counts[static_cast<size_t>(kind)];
}

bool Name::isUsable() {
    const std::lock_guard lock(context().mutex);
    return std::this_thread::get_id() == context().thread;
}

void Name::openContext() {
    changeContext(std::this_thread::get_id());
}

void Name::closeContext() {
    // A default thread id matches no running thread, so `isUsable` is false until a context is
    // opened.
    changeContext({});
}

void Name::deleteOrphans() {
    const std::lock_guard lock(context().mutex);
    for (const auto& [kind, name] : std::exchange(context().orphans, {}))
        deleteObject(kind, name);
}

} // namespace vellora::gl
