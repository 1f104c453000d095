/*
 * Runs the undo and redo buttons over two stacks of flowers. Undo moves the last flower from
 * m_undo to m_redo and sends it to the basket; redo hands it to moveFlowerIntoVase, which pushes
 * it onto m_undo again.
 */
#include "game/garden/P010_002.h"

#include "common/Common.h"
#include "framework/nodes/QVButton.h"

namespace vellora {

namespace {

constexpr Color kDisabledTint{128, 128, 128};

} // namespace

void P010_002::initHistory(History& history, const char* buttonName, std::function<void()> onClick) {
    history.button = m_sceneLayout->getSubButton(buttonName);
    history.button->setOnClick([onClick](Node*, QVTouchEvent*) { onClick(); });
    history.button->setClickAniType(QVButton::ClickAniType::Bounce);
    // Kept before any tint is applied, so that resetButtonEnableAndColor can bring the colour
    // back.
    history.color = history.button->getColor();
}

QVSprite* P010_002::takeFrom(History& history) {
    if (!m_idle || history.flowers.empty())
        return nullptr;
    Common::sound.play("Common:button");
    stopPlayTipsTimer();
    QVSprite* flower = history.flowers.back();
    history.flowers.pop_back();
    return flower;
}

void P010_002::onClickRevocatButton() {
    if (QVSprite* flower = takeFrom(m_undo)) {
        restoreFlowerPosition(flower, true);
        // The user string is left in place after the slot is freed, because a redo reads it to
        // find the same slot again.
        freeSlotOf(flower);
        m_redo.flowers.push_back(flower);
        playParticleTwinkleWithVase();
    }
}

void P010_002::onClickRecoverButton() {
    if (QVSprite* flower = takeFrom(m_redo)) {
        moveFlowerIntoVase(flower->getUserString(), flower);
        playParticleTwinkleWithVase();
    }
}

void P010_002::resetButtonEnableAndColor() {
    for (const History* history : {&m_undo, &m_redo}) {
        const bool usable = !history->flowers.empty();
        history->button->setEnabled(usable);
        history->button->setColor(usable ? history->color : kDisabledTint);
    }
}

} // namespace vellora
