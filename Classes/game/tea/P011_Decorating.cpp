/*
 * Dresses the tea table: chair covers, tablecloth and the decoration standing on it. A start-up
 * pass puts on random available items, and later drops or clicks go through the same change
 * methods with initial set to false, which adds stars, sound and a new judgement. A light per item
 * shows what is in use, so each change has to update picture and lights together. The decoration
 * is also tappable, and one of them pauses the background music for its own tune.
 */
#include "game/tea/P011.h"

#include "common/Common.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVSprite.h"
#include "game/tea/P011Constants.h"

#include <algorithm>

namespace vellora {
namespace {

constexpr Vec2 kStarsFromDropArea{90, 145};
constexpr Vec2 kStarsFromCloth{133, 0};
constexpr float kDecorationScale = 0.9f;

constexpr const char* kMusicBox = "decoration05";
constexpr const char* kMusicBoxTune = "P011:0022";
constexpr int kResumeMusicTag = 11001;

std::string pictureOf(const P011Deco* deco, const char* suffix = "") {
    return PATH_P011 + deco->getName() + suffix + ".png";
}

} // namespace

void P011::initRandomTools() {
    // The change methods use the item without a null check, so each of the three types needs at
    // least one available entry in m_decos.
    const auto anyAvailable = [this](P011DecoType type) {
        std::vector<P011Deco*> available;
        for (P011Deco* deco : m_decos) {
            if (deco->getType() == type && deco->getLockStatus() == LockStatus::Available)
                available.push_back(deco);
        }
        return anyOf(available);
    };
    for (const P011Chair* chair : m_chairs)
        changeChairTexture(chair->getChairNo(), anyAvailable(P011DecoType::ChairCover), true);
    changeTableCloth(anyAvailable(P011DecoType::Tablecloth), true);
    changeDecoration(anyAvailable(P011DecoType::TableDecoration), true);
}

bool P011::applyDecoAt(P011Deco* deco, Vec2 world) {
    const P011DecoType type = deco->getType();
    // The table consists of two nodes, and a hit on either counts for the cloth.
    const bool onTable =
        isOver(m_sceneLayout->getSubNode("table"), world) || isOver(m_sceneLayout->getSubNode("tablep"), world);
    // The type decides which target counts: a table decoration must land on the present
    // decoration, not just on the table. False tells the caller that nothing was changed.
    if (type == P011DecoType::Tablecloth && onTable)
        changeTableCloth(deco, false);
    else if (type == P011DecoType::TableDecoration && isOver(m_decoration, world))
        changeDecoration(deco, false);
    else if (const P011Chair* chair = chairAt(world); type == P011DecoType::ChairCover && chair)
        changeChairTexture(chair->getChairNo(), deco, false);
    else
        return false;
    return true;
}

void P011::changeChairTexture(P011ChairNo chairNo, P011Deco* deco, bool initial) {
    P011Chair* chair = m_chairs[chairNo];
    // Read before setDeco overwrites it. It is never null here because initChairs gives every
    // chair a first item.
    P011Deco* previous = chair->getDeco();
    chair->getSprite()->loadSpriteTexture(pictureOf(deco));
    chair->setDeco(deco);
    // Several chairs may wear the same cover, so its light goes out only when the last one has
    // dropped it. With covers A, A, B, changing the first chair to B leaves A lit; changing the
    // second as well turns A off.
    if (std::ranges::none_of(m_chairs, [previous](const P011Chair* each) { return each->getDeco() == previous; }))
        previous->getLight()->setVisible(false);
    deco->getLight()->setVisible(true);
    if (!initial)
        celebrateChange(chair->getColArea(), kStarsFromDropArea, m_chairCoverChanged);
}

void P011::changeChairTextureByClick(P011Deco* deco, P011ChairNo chairNo) {
    // A click names no target, so a random chair not yet wearing this cover gets it. Repeated
    // clicks thus spread it over all chairs; after that the given chairNo is used, and the stars
    // still play.
    std::vector<P011ChairNo> without;
    for (const P011Chair* chair : m_chairs) {
        if (chair->getDeco() != deco)
            without.push_back(chair->getChairNo());
    }
    changeChairTexture(without.empty() ? chairNo : anyOf(without), deco, false);
}

void P011::changeTableCloth(P011Deco* deco, bool initial) {
    m_tablecloth->loadSpriteTexture(pictureOf(deco));
    // The cloth is drawn in two pieces, so each item needs a second picture whose name ends in _p.
    m_tableclothPart->loadSpriteTexture(pictureOf(deco, "_p"));
    markAsOnlyOneInUse(deco);
    if (!initial)
        celebrateChange(m_tablecloth, kStarsFromCloth, m_tableclothChanged);
}

void P011::changeDecoration(P011Deco* deco, bool initial) {
    // The new sprite is made before anything is touched, so a missing picture leaves the old
    // decoration, its light and its tune as they were.
    QVSprite* sprite = QVSprite::create(pictureOf(deco));
    if (!sprite)
        return;
    sprite->setPosition(m_decoration->getPosition());
    sprite->setScale(kDecorationScale);
    sprite->saveCurrentScale();
    sprite->noClickMoveEffect()->setOnClick([this, deco](Node*, QVTouchEvent*) { onDecorationClick(deco); });

    Common::sound.stop(kMusicBoxTune);
    // Replacing the old sprite also drops its pending resume action, so the music must be resumed
    // here or it would stay paused.
    QVUtils::resumeBackgroundMusic();
    // The old one takes its actions with it, also the wait for the end of the tune.
    m_sceneLayout->replaceSubNode("decoration", sprite, false);
    m_decoration = sprite;
    markAsOnlyOneInUse(deco);
    if (initial)
        return;

    if (m_butterflyResting)
        chaseButterfly();
    playNodeScaleAni(sprite, 2, kPulsePause);
    celebrateChange(sprite, {0, 0}, m_decorationChanged);
}

void P011::onDecorationClick(const P011Deco* deco) {
    // Kept in a local because m_decoration may point to another sprite by the time the delay ends.
    QVSprite* sprite = m_decoration;
    sprite->setEnabled(false, true);
    sprite->runActionDelay(kPulsePause, [sprite] { sprite->setEnabled(true, true); });
    playNodeScaleAni(sprite, 1, kPulsePause);
    if (deco->getName() != kMusicBox) {
        Common::sound.play("Common:0040");
        return;
    }

    QVUtils::pauseBackgroundMusic();
    Common::sound.stop(kMusicBoxTune);
    Common::sound.play(kMusicBoxTune);
    // A second tap restarts the tune, so the earlier wait must go. With a 10 second tune tapped
    // again after 4 seconds, the old wait would bring the music back 4 seconds before the tune
    // ends.
    sprite->stopActionByTag(kResumeMusicTag);
    sprite->runAction(tagged(kResumeMusicTag, sequence(delay(findRow<SoundTemplate>(kMusicBoxTune)->duration),
                                                       call(&QVUtils::resumeBackgroundMusic))));
}

// Suits types with one item in use at a time. Chair covers keep their own count, since chairs may
// differ.
void P011::markAsOnlyOneInUse(const P011Deco* deco) {
    for (const P011Deco* other : m_decos) {
        if (other->getType() == deco->getType())
            other->getLight()->setVisible(other == deco);
    }
}

void P011::celebrateChange(Node* node, Vec2 offset, bool& changed) {
    Node* parent = node->getParent();
    playParticle(PARTICLE_YELLOWSTAR, parent, parent->convertToWorldSpace(node->getPosition() + offset), kEffectZ);
    Common::sound.play("P011:0024");
    // Raised before judgeStars, so that the judgement runs with this change already recorded.
    changed = true;
    judgeStars();
}

} // namespace vellora
