/*
 * Builds one album page from its own copy of the album's layout, of which only the "item" part is
 * shown. The init overloads sort by kind: one number for a flower, pony, dress or picture, two for
 * a pair of pets. Each builder swaps its content into named placeholders of that copy. Failure
 * travels up as false and turns into a null entry, which AtlasDialog takes as a gap or as the end
 * of the album.
 */
#include "game/album/AtlasScrollItem.h"

#include "common/album/AlbumPage.h"
#include "common/characters/Acting.h"
#include "common/characters/HorseModel.h"
#include "common/characters/Pet.h"
#include "common/characters/PrincessModel.h"
#include "common/saves/GameManager.h"
#include "common/scene/Staging.h"
#include "framework/layout/QVLayerJson1x.h"
#include "framework/nodes/QVSprite.h"
#include "framework/utils/QVUtils.h"
#include "tables/AtlasTemplate.h"

namespace vellora {

namespace {

constexpr Size kEntrySize{600, 500};
constexpr int kLayoutZ = 10;
constexpr Vec2 kDressOffset{40, 0};

const GameManager& manager() {
    return *GameManager::sharedGameManager();
}

/// A necklace hangs where its length suits the stand.
void hangNecklace(Node& picture, AtlasType savedAs) {
    // Used for any other saved type. The offsets are added to where the picture already hangs: a
    // long necklace at (200, 300) moves to (190, 277) and shrinks to 0.9 of its scale.
    Vec2 offset{5, -50};
    if (savedAs == AtlasType::LongNecklace || savedAs == AtlasType::Necklace) {
        picture.setScale(picture.getScale() * 0.9f);
        offset = {-10, -23};
    } else if (savedAs == AtlasType::ShortNecklace) {
        offset = {-8, -50};
    }
    picture.setPosition(picture.getPosition() + offset);
}

} // namespace

bool AtlasScrollItem::init(AtlasType type, int index) {
    m_atlasType = type;
    switch (type) {
    case AtlasType::Flower:
        return initFlower(index);
    case AtlasType::Pony:
        return initPony(index);
    case AtlasType::Dress:
        return creatDiyCloth(index);
    default:
        return initPicture(index);
    }
}

bool AtlasScrollItem::init(AtlasType type, int firstPet, int secondPet) {
    m_atlasType = type;
    if (!initJson())
        return false;
    // A pet that cannot be placed does not fail the page, which then simply keeps the placeholder.
    initPetsItem(firstPet, "pet01", "name01", "word01");
    // kNoPet falls outside the range, so on an odd last page the "question" node stays as it is in
    // the layout.
    if (secondPet >= 1 && secondPet <= Pet::kLastMagicPet)
        initPetsItem(secondPet, "question", "name02", "word02");
    return true;
}

bool AtlasScrollItem::initJson() {
    const AtlasTemplate* album = manager().getAtlasFromType(m_atlasType);
    // The layer's own init runs only once the album is found, and the layout is created only if
    // that succeeds. Callers must not touch m_itemJson unless this returned true.
    m_itemJson = album && QVLayer::init() ? QVLayerJson1x::create(album->layoutJson) : nullptr;
    if (!m_itemJson)
        return false;
    setContentSize(kEntrySize);
    centreAt(this, {0, 0});
    // The layout is centred inside the entry, at (300, 250) for the 600 by 500 size.
    centreAt(m_itemJson, kEntrySize.toVec2() / 2.0f);
    addChild(m_itemJson, kLayoutZ);
    for (const std::string name : {"item", "pop", "close", "next", "back"})
        if (Node* node = m_itemJson->getSubNode(name))
            node->setVisible(name == "item");
    return true;
}

bool AtlasScrollItem::replaceNodeIntoItemJson(const char* name, Node* node) {
    if (node)
        m_itemJson->replaceSubNode(name, node);
    // Tells whether the new node could be made, not whether the layout had a placeholder of that
    // name.
    return node != nullptr;
}

bool AtlasScrollItem::initFlower(int flower) {
    // The album has room for more flowers than the garden grows.
    const std::string picture = manager().getFlowerFileName(flower);
    // The chain stops at the first failure, so the cheap checks come first and no layout is loaded
    // for a locked flower. The description is a picture as well, and without it there is no page.
    return !manager().getFlowerLocked(flower) && QVUtils::fileExists(picture) && initJson() &&
           replaceNodeIntoItemJson("photo", QVSprite::create(picture)) &&
           replaceNodeIntoItemJson("phala", QVSprite::create(manager().getFlowerDescription(flower)));
}

bool AtlasScrollItem::initPony(int index) {
    // Pages count from 1 and pony models from 0, so page 1 shows model 0.
    HorseModel* pony = HorseModel::createForSavePage(index - 1);
    if (!pony || !initJson())
        return false;
    pony->repeatRandomAnimation(kPagePonySeconds);
    return replaceNodeIntoItemJson("photo", pony);
}

bool AtlasScrollItem::initPicture(int slot) {
    const std::string path = manager().getDiyFilePath(m_atlasType, slot);
    QVSprite* picture = path.empty() ? nullptr : QVSprite::create(path);
    if (!picture || !initJson())
        return false;
    // The necklace is hung only after this, because hangNecklace() shifts and scales the picture
    // relative to its place on the page.
    replaceNodeIntoItemJson("photo", picture);
    if (m_atlasType == AtlasType::Necklace)
        hangNecklace(*picture, manager().getDiyFileType(m_atlasType, slot));
    return true;
}

bool AtlasScrollItem::creatDiyCloth(int index) {
    QVSkeletonAnimation* form = PrincessModel::createBareSkeleton();
    const Node* photo = form && initJson() ? m_itemJson->getSubNode("photo") : nullptr;
    if (!photo)
        return false;
    manager().changeDIYDressToShow(form, index);
    // Place and scale are copied by hand while the placeholder is still in the layout; photo must
    // not be used after the replacement below.
    form->setPosition(photo->getPosition() + kDressOffset);
    form->setScale(photo->getScale());
    form->playAnimation(kDressFormClip, true, kActionTrack);
    // Until the clip has been applied she is the princess, without her hair.
    form->update(0);
    m_itemJson->replaceSubNode("photo", form, false);
    m_itemJson->removeSubNode("model");
    return true;
}

void AtlasScrollItem::initPetsItem(int number, const char* place, const char* name, const char* word) {
    Node* placeholder = m_itemJson->getSubNode(place);
    Pet* pet = Pet::create(number);
    // Leaving here also skips the captions, so no name appears without its pet.
    if (!placeholder || !pet)
        return;
    pet->setScale(kPagePetScale);
    standInFor(*placeholder, pet);
    pet->setPetClickEvent();
    pet->setPetPlaySound(false);
    // Pets fill much of the page, and a swipe that starts on one should still turn it.
    pet->getSkeleton()->setTouchSwallowsTouches(false);

    // Names and descriptions are picture files, loaded into sprites that the layout already holds.
    // A layout without the sprite just goes without that caption.
    const auto showCaption = [this](const char* node, const std::string& file) {
        if (QVSprite* caption = m_itemJson->getSubSprite(node)) {
            caption->loadSpriteTexture(file);
            caption->setVisible(true);
        }
    };
    showCaption(name, manager().getPetsName(number));
    showCaption(word, manager().getPetsDesripition(number));
}

} // namespace vellora
