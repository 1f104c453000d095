/*
 * Sets up the album room: it loads the room's layout, puts a live AtlasItem in place of each
 * exhibit's sprite, and keeps the room lively. Exhibits that are already open and marked as
 * animated go into a list, from which one is picked at random every five seconds to draw
 * attention. The pet book differs, as a pet stands in for it once its album is open, either right
 * at setup or later through the item's colour callback.
 */
#include "game/album/P012.h"

#include "common/Common.h"
#include "common/album/AlbumPage.h"
#include "common/characters/HorseModel.h"
#include "common/characters/Pet.h"
#include "common/scene/PLoader.h"
#include "engine/actions/Actions.h"
#include "framework/utils/QVUtils.h"
#include "game/album/AtlasItem.h"

namespace vellora {

namespace {

// Hands over the scene's factory and its preloading function while static objects are set up, so
// nothing here has to call them.
const PLoader kLoader(GameNumber::Album, &P012::createScene, &P012::asyncLoadSceneResource);

struct Exhibit {
    const char* name;
    AtlasType type;
    bool animated;
};

// Crowns and necklaces have two displays each, of which one is animated; "neckshow" still moves,
// since the other necklace item bounces it along. The pet book is unmarked because AtlasItem has
// no animation for pets.
constexpr Exhibit kExhibits[] = {
    {"tiarashow01", AtlasType::Crown, true},  {"tiarashow02", AtlasType::Crown, false},
    {"vase01", AtlasType::Vase, true},        {"model01", AtlasType::Dress, true},
    {"zobrik", AtlasType::Flower, true},      {"pony01", AtlasType::Pony, true},
    {"neckshow", AtlasType::Necklace, false}, {"neckshow02", AtlasType::Necklace, true},
    {"book02", AtlasType::Pet, false},
};

/// What hangs on the wall swings about its nail.
constexpr Vec2 kNail{0.5f, 1};
constexpr int kBookPet = 4;
constexpr float kAttentionSeconds = 5;
constexpr const char* kGreeting = "P012:0001_princess";

} // namespace

bool P012::asyncLoadSceneResource() {
    // The skeleton and its atlas share one stem. The load is only started here, and true does not
    // mean that it has finished.
    const std::string stem = HorseModel::kDressedSkeleton;
    QVSkeletonDataCache::getInstance()->addSkeletonDataAsync(stem + ".json", stem + ".atlas");
    return true;
}

bool P012::init() {
    if (!PBase::init())
        return false;
    initSceneJson("game/json/p012.json");
    if (!m_sceneLayout)
        return false;
    initAtlas();
    return true;
}

void P012::initAtlas() {
    m_animatedItems.clear();
    for (const Exhibit& exhibit : kExhibits)
        replaceAtlasNode(exhibit.name, exhibit.type, exhibit.animated);
    for (const char* name : {"ponyfra", "bgzobrik", "ponylight", "flowerlight"}) {
        if (QVSprite* decoration = m_sceneLayout->getSubSprite(name)) {
            QVUtils::setNodeAnchorPoint(decoration, kNail);
            // Saved after the nail is set, so that a wobble returns to the rotation recorded here.
            decoration->saveCurrentProperties();
        }
    }
}

void P012::replaceAtlasNode(const char* name, AtlasType type, bool animated) {
    const QVSprite* sprite = m_sceneLayout->getSubSprite(name);
    AtlasItem* item = sprite ? AtlasItem::create(type, sprite->getSpriteFileName()) : nullptr;
    if (!item)
        return;
    item->setChangeColorCallBack([this](AtlasItem* coloured) { doEventPetSkeleton(coloured); });
    // The sprite's placing is copied before replaceSubNode() takes it out of the layout; do not
    // read sprite after that. Its colour is not copied, because the item manages its own.
    item->setPosition(sprite->getPosition());
    item->setScale(sprite->getScale());
    item->setRotation(sprite->getRotation());
    item->setOpacity(sprite->getOpacity());
    m_sceneLayout->replaceSubNode(name, item, false);
    // An open item already saved its properties while it was being created, before it had this
    // place and scale, so they are saved again. Its bounces and pulses return to these values.
    item->saveCurrentProperties();
    // An album opened on an earlier visit never fires the colour callback, so its pet has to be
    // placed from here.
    doEventPetSkeleton(item);
    if (type == AtlasType::Pony || type == AtlasType::Flower)
        QVUtils::setNodeAnchorPoint(item, kNail);
    // The list holds plain pointers to items that live in the scene layout. The state is read
    // once, during setup.
    if (animated && item->getAtlasColor() == AtlasItem::State::Open)
        m_animatedItems.push_back(item);
}

void P012::doEventPetSkeleton(AtlasItem* item) {
    if (item->getAtlasType() != AtlasType::Pet || item->getAtlasColor() != AtlasItem::State::Open)
        return;
    Pet* pet = Pet::create(kBookPet);
    if (!pet)
        return;
    pet->setScale(kPagePetScale);
    standInFor(*item, pet);
    playSuspenEffect(pet);
    // The item is open on both ways into this method, so this is its own colour and not the grey.
    pet->setColor(item->getColor());
    if (Node* glow = m_sceneLayout->getSubNode("book01"))
        glow->runAction(repeatForever(sequence(fadeIn(3.5f), delay(1), fadeOut(3.5f))));
}

void P012::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    // The flag is cleared before the key is checked, so the greeting gets one chance even if its
    // sound is not defined.
    if (std::exchange(s_firstShowing, false) && isSoundKeyDefined(kGreeting))
        Common::sound.play(kGreeting);
    runActionRepeatForever(kAttentionSeconds, [this] { onPlayAtlasItemAni(); });
}

void P012::onPlayAtlasItemAni() {
    // Until some animated album is open there is nothing to choose from, and an index into an
    // empty list would be invalid.
    if (m_animatedItems.empty())
        return;
    const int index = QVUtils::randomInt(static_cast<int>(m_animatedItems.size()));
    m_animatedItems[static_cast<size_t>(index)]->playItemClickAni();
}

} // namespace vellora
