/*
 * Sets up the home map and leads from it into the games. init builds the map first, since the
 * rooms, decorations, princess and carriage are all looked up in it or added to it. Movement
 * starts only when the scene transition has finished, and rewards follow after a short wait.
 * Coming from the title, most of the map's rooms and the princess start hidden and are faded in
 * when the carriage arrives.
 */
#include "game/home/P013.h"

#include "common/Common.h"
#include "common/characters/PrincessModel.h"
#include "common/saves/GameManager.h"
#include "common/scene/Loading.h"
#include "common/scene/PLoader.h"
#include "common/scene/Staging.h"
#include "engine/actions/Actions.h"
#include "framework/utils/QVUtils.h"
#include "framework/widgets/ZBPopupMenu.h"
#include "game/home/P013LayerJson.h"

namespace vellora {
namespace {

const PLoader kLoader(GameNumber::Home, &P013::createScene);

// The name is both the room's key in the map layout and the way back from a tapped node to its
// game, so it has to match the layout file.
struct Room {
    std::string_view name;
    GameNumber game;
};

constexpr std::string_view kGarden = "garden";
constexpr Room kRooms[] = {
    {"princep", GameNumber::Bedroom},       {"diyneckp", GameNumber::Necklace},    {"diytiarap", GameNumber::Crown},
    {"diycloth", GameNumber::Dress},        {"horsep", GameNumber::PonyWashing},   {"eatp", GameNumber::TeaParty},
    {"tujianp", GameNumber::Album},         {"petp", GameNumber::PetHatching},     {kGarden, GameNumber::Garden},
    {"potionp", GameNumber::PotionBrewing}, {"petsp", GameNumber::WandDecoration},
};

constexpr float kFirstZoom = 0.85f;
constexpr float kLeastZoom = 0.37f;
constexpr float kMostZoom = 1.3f;
constexpr float kRewardWait = 0.6f;

constexpr Vec2 kPrincessPlace{480, -90};
constexpr int kPrincessZ = 500;
constexpr Vec2 kBubbleOffset{80, 650}; // From the princess's feet.
constexpr int kBubbleZ = 100;
constexpr int kBubbleGames = 12;
constexpr int kBubblePercent = 50;
constexpr std::string_view kBubblePrefix = "game";
constexpr int kGameSoundGroups = 12;

} // namespace

Scene* P013::createScene(void* data) {
    return sceneWith<P013>(data);
}

bool P013::init() {
    if (!PBase::init())
        return false;
    initSceneJson("game/json/main.json");
    // initSceneJson sets m_sceneLayout only after the file has loaded, so a null layout here means
    // that it failed.
    if (!m_sceneLayout)
        return false;
    initClickEvent();
    initFurnItem();
    initModel();
    initCarriage();
    Common::sound.preload("Home");
    return true;
}

bool P013::isFromTitle() const {
    // The scene data carries a small number in the pointer itself; it is compared as an integer
    // and must not be dereferenced here.
    return reinterpret_cast<intptr_t>(m_sceneData) == kHomeFromTitle;
}

Scene* P013::createTitleScene() {
    const PLoader* title = PLoader::getLoader(GameNumber::Title);
    // The result is null when no loader is found for the title.
    return title ? title->getCreateSceneSelector()(nullptr) : nullptr;
}

void P013::initStar(Vec2) {
    PBase::initStar({100, m_visibleRect.maxY() - 45});
    m_popupMenu->setPositionX(m_visibleRect.maxX() - 120);
}

void P013::initSceneJson(const std::string& file) {
    auto* map = autoNew<P013LayerJson>();
    if (!map->initFromJsonFile(file))
        return;
    m_sceneLayout = map;
    map->setName("map");
    map->setScale(map->getSavedScale() * kFirstZoom);
    map->setZoomMinScale(kLeastZoom);
    map->setZoomMaxScale(kMostZoom);
    addChild(map, 0);
    playLightAni();
}

void P013::initClickEvent() {
    for (const Room& room : kRooms)
        setRoomClickEvent(std::string(room.name));
}

void P013::setRoomClickEvent(const std::string& name) {
    QVLayer* room = m_sceneLayout->getSubLayer(name);
    room->setOnClick(std::bind_front(&P013::onClickRoom, this));
    // Touches go on to the map below, so a drag or pinch that starts on a room can still move it.
    room->setTouchSwallowsTouches(false);
    room->noClickMoveEffect();
    // The garden returns early: it stays visible on the way from the title and is not among the
    // rooms that fade in.
    if (name == kGarden)
        return;
    room->setVisible(!isFromTitle());
    m_fadeInRooms.emplace_back(room);
}

void P013::initModel() {
    m_princess = PrincessModel::create(true);
    m_princess->setPosition(kPrincessPlace);
    m_princess->setScale(0.8f);
    m_princess->setPrincessModelClickEvent();
    m_princess->setVisible(!isFromTitle());
    m_sceneLayout->addChild(m_princess, kPrincessZ);
    initBubble();
}

void P013::initBubble() {
    m_bubbleLayout = QVLayerJson1x::create("game/json/bubble.json");
    m_bubbleLayout->setScale(0.75f);
    centreAt(m_bubbleLayout, m_princess->getContentSize().center() + kBubbleOffset);
    // The bubble starts faded out; playCompletedMinGameAni or, after the carriage ride,
    // showPrincessModelBubbleTimer brings it in.
    m_bubbleLayout->runActionFadeOut(0.01f);
    m_princess->addChild(m_bubbleLayout, kBubbleZ);

    // The icon's number is also the game's number: a draw of 6 gives "game07", from which
    // onClickBubbleSprite cuts the prefix and opens game 7.
    m_bubbleGameName = QVUtils::stringAddInt(kBubblePrefix, QVUtils::randomInt(kBubbleGames) + 1, 2);
    m_bubbleLayout->getSubSprite(m_bubbleGameName)->setVisible(true);
    QVSprite* bubble = m_bubbleLayout->getSubSprite("bubble");
    playBubbleEffect(bubble);
    bubble->setVisible(true);
    bubble->setOnClick(std::bind_front(&P013::onClickBubbleSprite, this));
}

void P013::onEnter() {
    PBase::onEnter();
    // Leaving before the rewards have started would lose them.
    if (!GameManager::sharedGameManager()->getCommands().empty())
        setEnabled(false);
}

void P013::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    // This scene runs the action, not the map, whose actions a flick or a pinch stops.
    runAction(sequence(delay(kRewardWait), call([this] { playCompletedMinGameAni(); })));
    playCarriageAni();
    m_sceneLayout->playAllAnimation();
    playRainBowAni();
    cleanPreSound();
    // initPlayAni stops an item's running actions, so coming after playAllAnimation it leaves each
    // item with only its own loop.
    playFurnItemAni();
}

void P013::onExit() {
    Common::sound.clear("Home");
    PBase::onExit();
}

void P013::playCompletedMinGameAni() {
    GameManager* manager = GameManager::sharedGameManager();
    if (!manager->getCommands().empty()) {
        setEnabled(false);
        manager->executeFirstCommand(this);
    }
    // About half of the visits show the bubble. From the title it is left to the arrival, since
    // the princess who carries it is still hidden.
    if (!isFromTitle() && QVUtils::randomInt(100) < kBubblePercent)
        m_bubbleLayout->runActionFadeIn(0.5f, 1);
}

void P013::onClickRoom(Node* node, QVTouchEvent*) {
    // To a room, the resting finger of a pinch looks like a tap.
    if (!m_sceneLayout->isClick())
        return;
    // Disabled first, so that a second tap cannot open another room while the scene changes.
    setEnabled(false);
    GameManager::sharedGameManager()->clearCommands();
    Common::sound.play("Common:0038");
    const std::string name = m_sceneLayout->getSubKeyByNode(node);
    // The result of find is used without a test for the end. That holds because only rooms from
    // kRooms are given this handler; one added elsewhere needs an entry there too.
    Loading::gotoScene(std::ranges::find(kRooms, name, &Room::name)->game);
}

void P013::onClickBubbleSprite(Node*, QVTouchEvent*) {
    setEnabled(false);
    Common::sound.play("Common:button");
    Loading::gotoScene(QVUtils::parseInt(m_bubbleGameName.substr(kBubblePrefix.size())));
}

void P013::cleanPreSound() {
    // The groups run from "P001" to "P012", the sounds of the games the player may have come from.
    for (int group = 1; group <= kGameSoundGroups; ++group)
        Common::sound.clear(QVUtils::stringAddInt("P", group, 3));
}

} // namespace vellora
