#pragma once

namespace vellora::gl {

/// Owns one OpenGL object. It may die on any thread and after its context: the game thread deletes what is left.
class Name {
public:
    enum class Kind { Texture, Framebuffer, Renderbuffer, Program };

    Name() = default;
    /// Makes a new object in the open context, or none if that is not usable.
    explicit Name(Kind kind);
    ~Name();
    Name(Name&& other) noexcept;
    Name& operator=(Name&& other) noexcept;

    /// The object's name; 0 when there is none or its context has gone.
    unsigned get() const;

    /// How many objects of a kind are owned.
    static int count(Kind kind);

    /// Whether the calling thread has the open context; objects can be made only then.
    static bool isUsable();

    /// Marks the calling thread's context as the one that objects belong to from now on.
    static void openContext();
    /// Forgets every object; they go with their context.
    static void closeContext();
    /// Deletes the objects whose owners died on other threads.
    static void deleteOrphans();

private:
    Kind m_kind = Kind::Texture;
    unsigned m_name = 0;
    unsigned m_context = 0;
};

} // namespace vellora::gl
