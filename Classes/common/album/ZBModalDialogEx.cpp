/*
 * Replaces the dialog's opening animation with a quick fade and a slower zoom that overshoots a
 * little before it settles.
 */
#include "common/album/ZBModalDialogEx.h"

#include "engine/actions/Actions.h"

namespace vellora {

namespace {

constexpr float kStartShare = 0.1f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kZoomSeconds = 0.8f;

} // namespace

void ZBModalDialogEx::doShowAnimation(int) {
    Node* content = getContentNode();
    // The end size is the saved scale, not the current one. A saved scale of 0.8 starts the zoom
    // at 0.08 and ends it at 0.8.
    const float scale = m_content->getSavedScale();
    content->stopAllActions();
    content->setScale(scale * kStartShare);
    m_content->runActionFadeInSavedOpacity(kFadeSeconds);
    // The dialog reports itself shown only after the zoom has ended.
    content->runAction(sequence(showSelf(), backOut(scaleTo(kZoomSeconds, scale)), call([this] { onDialogShown(); })));
}

} // namespace vellora
