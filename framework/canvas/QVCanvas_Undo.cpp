/*
 * Keeps whole pictures, oldest first and bottom row first, as undo steps. The start of a touch
 * stroke calls pushUndo to store the present picture, and undo prints the newest one back and
 * drops it. Changes are reported after the history is updated, so a callback sees the new count.
 */
#include "framework/canvas/QVCanvas.h"

#include "engine/core/Log.h"
#include "engine/render/RenderTarget.h"
#include "framework/utils/QVUtils.h"

#include <algorithm>

namespace vellora {

namespace {

void logCount(const char* function, const char* message, int count) {
    Log::debug(QVUtils::kLogTag, formatText("%s: %s %d", function, message, count));
}

} // namespace

void QVCanvas::setEnableUndo(bool enable, int64_t limit, std::vector<Image> history) {
    m_undoEnabled = enable;
    m_history.clear();
    if (!enable)
        return;
    // At least 1, so a full history has a first picture to erase.
    m_undoLimit = std::max<int64_t>(limit, 1);
    m_history = std::move(history);
}

void QVCanvas::pushUndo() {
    if (!m_undoEnabled)
        return;
    Image picture = m_render ? m_render->readImage(false) : Image();
    // Leaving before the erase keeps the oldest picture when the new one cannot be read.
    if (picture.empty()) {
        Log::debug(QVUtils::kLogTag, "pushUndo: get render image failed.");
        return;
    }
    const Handle<Node> self = this;
    // With a limit of 3 and three pictures kept, the oldest goes and the count returns to 3.
    const bool full = getUndoSize() >= m_undoLimit;
    if (full) {
        m_history.erase(m_history.begin());
        logCount("pushUndo", "pop first:", getUndoSize());
    }
    m_history.push_back(std::move(picture));
    doEventUndoChanged(full ? CanvasUndoType::PushedDroppingOldest : CanvasUndoType::Pushed);
    logCount("pushUndo", "push undo:", getUndoSize());
}

bool QVCanvas::undo() {
    if (m_history.empty())
        return false;
    logCount("undo", "undo:", getUndoSize());
    // Drawn rather than uploaded in place, since the canvas may have changed its size.
    replacePicture(Texture::create(m_history.back()));
    m_history.pop_back();
    doEventUndoChanged(CanvasUndoType::Undone);
    return true;
}

void QVCanvas::clearUndo(bool notify) {
    m_history.clear();
    if (m_undoEnabled && notify)
        doEventUndoChanged(CanvasUndoType::Cleared);
}

void QVCanvas::doEventUndoChanged(CanvasUndoType type) {
    if (const UndoCallback callback = m_onDraw.undoChanged)
        callback(this, type);
}

} // namespace vellora
