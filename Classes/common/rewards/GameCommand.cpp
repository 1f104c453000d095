/*
 * Plays the rewards of a finished game on the home map, one command after another. Each `execute`
 * stores the scene, starts its show and ends, at once or from a later callback, in
 * `commandCompletedCallBack`, which runs the next command or enables the scene. A path that missed
 * that call would leave the rest of the chain unplayed and the scene not enabled. Callbacks that
 * come later hold a handle to their command, since nothing else in the chain keeps it by then.
 */
#include "common/rewards/GameCommand.h"

#include "common/Common.h"
#include "common/album/SavePhoto.h"
#include "common/characters/PrincessModel.h"
#include "common/rewards/Star.h"
#include "common/scene/PBase.h"
#include "common/scene/RunStatics.h"
#include "common/scene/Staging.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVSprite.h"

namespace vellora {

namespace {

// Stars at 500 pass below the photo page and the gift at 1000, and the gift's particles at 1100
// lie above both.
constexpr int kSparkleZ = 100;
constexpr int kStarZ = 500;
constexpr int kPageZ = 1000;
constexpr int kGiftZ = 1000;
constexpr int kGiftParticlesZ = 1100;
constexpr float kTinyScale = 0.01f;
constexpr float kStarStep = 0.3f;
constexpr Vec2 kSparkleOffset{0, 400};
constexpr const char* kAlbumRoom = "tujianp";
constexpr const char* kMagicFile = "particles/magic.plist";

// The names are looked up as sub-layers of the scene's layout. A game that is not listed gets the
// room "princep" from `roomOf`.
constexpr std::pair<GameNumber, const char*> kRooms[] = {
    {GameNumber::PotionDrinking, "potionp"}, {GameNumber::SpellTracing, "petsp"}, {GameNumber::PetHatching, "petp"},
    {GameNumber::Necklace, "diyneckp"},      {GameNumber::Crown, "diytiarap"},    {GameNumber::Dress, "diycloth"},
    {GameNumber::PonyMakeup, "horsep"},      {GameNumber::Vase, "garden"},        {GameNumber::TeaParty, "eatp"},
};

const char* roomOf(GameNumber game) {
    for (const auto& [roomsGame, room] : kRooms) {
        if (roomsGame == game)
            return room;
    }
    return "princep";
}

/// In world space; the window's centre when the map lacks the room.
Vec2 centreOfRoom(const PBase& scene, const char* name) {
    const Node* room = scene.getSceneJson() ? scene.getSceneJson()->findSubNode<QVLayer>(name) : nullptr;
    if (!room)
        return windowCentre();
    // The room's position counts as its lower left corner, so half its size is added to reach the
    // centre. The sum is in the parent's space, which is why the parent converts it.
    return room->getParent()->convertToWorldSpace(room->getPosition() + room->getContentSize().center());
}

// The action keeps the pointer and not the text, so the key must outlive it, as a string literal
// does.
TimedAction* playSound(const char* key) {
    return call([key] { Common::sound.play(key); });
}

bool s_isFirstGift = true;
// The constant is there for its initialiser, which hands the flag to `RunStatics` at start-up.
const bool s_isFirstGiftTracked = RunStatics::track(s_isFirstGift);

void explainFirstGift() {
    // The flag is read and cleared in one step, so a second gift stays silent unless something
    // sets the flag again.
    if (std::exchange(s_isFirstGift, false))
        Common::sound.play("Common:0035");
}

} // namespace

void GameCommand::execute(PBase* scene) {
    m_scene = scene;
}

void GameCommand::gotoNextCommand(PBase* scene) {
    // The local handle holds the next command while it executes, as this command has given it up.
    if (const Handle<GameCommand> next = std::move(m_next))
        next->execute(scene);
    else
        scene->setEnabled(true, true);
}

void GameCommand::commandCompletedCallBack() {
    gotoNextCommand(m_scene);
}

void GameCommand::offerToAlbum(SavePhoto* page) {
    if (!page) {
        commandCompletedCallBack();
        return;
    }
    // The callback is set before the page shows, so that no answer can come too early for it.
    page->setCloseEndCallBack(
        [self = Handle<GameCommand>(this)](bool saved) { self->saveAtlasPhotoEndCallBack(saved); });
    page->show(m_scene, kPageZ);
}

void GameCommand::saveAtlasPhotoEndCallBack(bool saved) {
    if (saved)
        commandCompletedPlayAni();
    else
        commandCompletedCallBack();
}

void GameCommand::commandCompletedPlayAni() {
    QVSprite* gift = QVSprite::create("game/02_main/ui/gift.png");
    // Without its picture the gift is left out, but the chain goes on.
    if (!gift) {
        commandCompletedCallBack();
        return;
    }
    Common::sound.play("Home:0002");
    gift->setName("gift");
    gift->setScale(kTinyScale);
    gift->setPosition(windowCentre());
    m_scene->addChild(gift, kGiftZ);
    // The gift waits 0.6 s, grows for 0.5 s, rests for 0.5 s and flies for 0.3 s. The command
    // therefore passes on after 1.9 s, while the gift still has its half second of fading to do.
    gift->runAction(sequence(delay(0.6f), backOut(scaleTo(0.5f, 1)), delay(0.5f), playSound("Common:0022"),
                             spawn(moveTo(0.3f, centreOfRoom(*m_scene, kAlbumRoom)), scaleTo(0.3f, 0.2f)),
                             call([self = Handle<GameCommand>(this)] { self->playCompletedSavePhotoParticle(); }),
                             fadeOut(0.5f), call(explainFirstGift), hideSelf()));

    addParticles(kMagicFile, m_scene, windowCentre(), kGiftParticlesZ);
    addParticles("particles/giftbox.plist", m_scene, windowCentre() - gift->getContentSize().center(), kGiftParticlesZ);
}

void GameCommand::playCompletedSavePhotoParticle() {
    Common::sound.play("Common:0034");
    addParticles("particles/fangshe.plist", m_scene, centreOfRoom(*m_scene, kAlbumRoom), kGiftParticlesZ);
    commandCompletedCallBack();
}

void GameStarCommand::execute(PBase* scene) {
    // The base must run first, because passing on uses the scene that it stores.
    GameCommand::execute(scene);
    Star* counter = scene->getStar();
    // The initial count of -1 is treated like 0: no star flies.
    if (m_starNum <= 0 || !counter) {
        commandCompletedCallBack();
        return;
    }
    // The stars become children of the scene, so both ends of the flight are converted from world
    // space to the scene's space.
    const Vec2 start = scene->convertToNodeSpace(centreOfRoom(*scene, roomOf(m_game)));
    const Vec2 target = scene->convertToNodeSpace(counter->getSubSprite("touming")->getPositionWorld());
    // The total rises by one with each landing and not by the whole sum at the start, so the
    // counter climbs in step with the stars.
    const auto land = [counter] {
        Star::addStar(1);
        counter->playParticle();
    };
    const auto passOn = [self = Handle<GameCommand>(this)] { self->commandCompletedCallBack(); };

    Common::sound.play("Common:0012");
    for (int i = 0; i < m_starNum; ++i) {
        QVSprite* star = QVSprite::create("game/03_minigame/01_common/ui/endStar.png");
        star->setName("flyingStar");
        star->setPosition(start);
        star->setScale(kTinyScale);
        scene->addChild(star, kStarZ);
        // Star i waits i * 0.3 s, grows for 0.3 s and flies for 0.3 s. Three stars land after 0.6,
        // 0.9 and 1.2 s, and the last one has faded at 1.5 s. Only that last star carries
        // `passOn`, so the next command starts once.
        star->runAction(sequence(delay(kStarStep * static_cast<float>(i)),
                                 spawn(scaleTo(kStarStep, 0.4f), rotateBy(kStarStep, 360)), moveTo(kStarStep, target),
                                 call(land), fadeOut(kStarStep), hideSelf(),
                                 i == m_starNum - 1 ? call(passOn) : nullptr));
    }
}

bool GameAtlasCommand::init(Node* node, AtlasType type, int width, int height) {
    m_node = node;
    m_type = type;
    m_width = width;
    m_height = height;
    return true;
}

void GameAtlasCommand::execute(PBase* scene) {
    GameCommand::execute(scene);
    // A null node or the type `None` leads to a null page, for which `offerToAlbum` passes on at
    // once.
    const bool hasWork = m_node && m_type != AtlasType::None;
    offerToAlbum(hasWork ? SavePhoto::create(m_node, m_type, m_width, m_height) : nullptr);
}

bool GameSkeletonCommand::init(AtlasType type, int value) {
    m_type = type;
    m_value = value;
    return true;
}

void GameSkeletonCommand::execute(PBase* scene) {
    GameCommand::execute(scene);
    const bool hasWork = m_value != 0 && m_type != AtlasType::None;
    offerToAlbum(hasWork ? SavePhoto::create(m_type, m_value) : nullptr);
}

void GameMakePrincessCommand::execute(PBase* scene) {
    GameCommand::execute(scene);
    // The model is fetched only for a changed outfit; null stands for both "unchanged" and "no
    // princess here".
    if (PrincessModel* princess = m_outfitChanged ? scene->getPrincessModel() : nullptr) {
        Common::sound.play("Common:0033");
        addParticles(kMagicFile, princess, princess->getContentSize().center() + kSparkleOffset, kSparkleZ);
    }
    // The command does not wait for the sparkles, so the next one may start while they are still
    // in the air.
    commandCompletedCallBack();
}

} // namespace vellora
