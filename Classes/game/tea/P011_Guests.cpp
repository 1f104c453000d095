/*
 * Creates the chairs, the princess and the guests, seats the first ones and handles every later
 * change of seat. Each character gets its clips and sounds from a small table of manners shared by
 * similar guests. The opening pair fades in on the chairs directly, while later guests pass
 * through putCharaToChair, which may refuse, swaps out the former guest and has the list updated.
 * The busy flag ties this to feeding: a busy guest is neither tapped nor replaced. Chairs need the
 * decorations loaded, and seating needs chairs and characters.
 */
#include "game/tea/P011.h"

#include "common/Common.h"
#include "common/characters/GuestModel.h"
#include "common/characters/PrincessModel.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/QVSprite.h"
#include "framework/widgets/QVScrollLayer.h"
#include "game/tea/P011Constants.h"

#include <span>

namespace vellora {
namespace {

// The idle lists hold everything a character may do unprompted. The tap lists leave out aniIdle,
// so that a tap gets a livelier answer.
constexpr const char* princessZobrikIdleAniNames[] = {"aniSmile", "aniCoversmile", "aniHair",
                                                      "aniWave",  "aniIdle",       "aniIdle2"};
constexpr const char* princessZobrikClickAniNames[] = {"aniSmile", "aniCoversmile", "aniHair", "aniWave"};
constexpr const char* guestIdleAniNames[] = {"aniSmile", "aniNod",    "aniWink",  "aniWryneck",
                                             "aniIdle",  "aniIdle01", "aniIdle02"};
constexpr const char* guestClickAniNames[] = {"aniSmile", "aniNod", "aniWink", "aniWryneck", "aniIdle01", "aniIdle02"};
constexpr const char* petCatIdleAniNames[] = {"aniNormal", "aniIdle", "aniNod", "aniWink", "aniWryneck", "aniSmile"};
constexpr const char* petCatClickAniNames[] = {"aniNormal", "aniNod", "aniWink", "aniWryneck", "aniSmile"};
constexpr const char* petDogIdleAniNames[] = {"aniNormal",  "aniIdle",  "aniNod",   "aniWink",
                                              "aniWryneck", "aniSmile", "aniSalute"};
constexpr const char* petDogClickAniNames[] = {"aniNormal", "aniNod", "aniWink", "aniWryneck", "aniSmile", "aniSalute"};

// The spans only refer to the clip arrays above and own nothing; the arrays must outlive every
// character that uses them.
struct Manners {
    std::span<const char* const> idleClips;
    std::span<const char* const> tapClips;
    const char* idleSound;
    const char* sitSound;
};

constexpr Manners kPrincess{princessZobrikIdleAniNames, princessZobrikClickAniNames, "P011:0023_princess", ""};
constexpr Manners kLady{guestIdleAniNames, guestClickAniNames, "P011:0024_otherprincess", "P011:0029_otherprincess"};
constexpr Manners kPrince{guestIdleAniNames, guestClickAniNames, "P011:0025_prince", "P011:0030_otherprince"};
constexpr Manners kCat{petCatIdleAniNames, petCatClickAniNames, "P011:0026", "P011:0027"};
constexpr Manners kDog{petDogIdleAniNames, petDogClickAniNames, "P011:0028", "P011:0029"};

/// In the order of their list.
constexpr struct {
    // The row's place picks avatar and list item: the third row, model 5, gets cimage number 3 and
    // list item 2. Reordering rows means reordering the layout too.
    int modelNo;
    const Manners* manners;
} kGuests[] = {{4, &kLady}, {6, &kLady}, {5, &kLady}, {3, &kPrince}, {2, &kPrince}, {8, &kCat}, {7, &kDog}};

constexpr float kArrivalSeconds = 0.5f;
/// By then the tap that seated a guest is over.
constexpr float kListenAfterSeconds = 0.1f;

P011Chara* newChara(ModelBase* model, QVSprite* avatar, const Manners& manners) {
    P011Chara* chara = P011Chara::create(model, avatar, 1, nullptr);
    chara->setIdleAniNames(manners.idleClips.data(), static_cast<int>(manners.idleClips.size()));
    chara->setClickAniNames(manners.tapClips.data(), static_cast<int>(manners.tapClips.size()));
    chara->setIdleSound(manners.idleSound);
    chara->setSitSound(manners.sitSound);
    return chara;
}

void listenForTaps(ModelBase* model) {
    model->setAutoRegisterTouchEventListener(true, true);
    model->autoAddTouchEventListener();
}

} // namespace

void P011::initChairs() {
    for (const P011ChairNo chairNo : {kLeftChair, kMiddleChair, kRightChair}) {
        // Chair numbers serve as array indices from zero, while the layout counts from 1.
        const std::string name = QVUtils::stringAddInt("chair", chairNo + 1, 2);
        m_chairs[chairNo] =
            P011Chair::create(chairNo, m_sceneLayout->getSubSprite(name), m_sceneLayout->getSubNode(name + "colarea"),
                              nullptr, chairNo == kMiddleChair);
        // Any item will do as a start; changeChairTexture needs a former one to compare with and
        // would otherwise meet null. m_decos must therefore be filled first.
        m_chairs[chairNo]->setDeco(m_decos.front());
    }
}

void P011::initCharas() {
    // The princess has to be first: others reach her through m_charas.front(). She gets neither
    // avatar nor list item.
    m_charas.emplace_back(newChara(PrincessModel::create(false), nullptr, kPrincess));
    for (int index = 0; const auto& [modelNo, manners] : kGuests) {
        QVSprite* avatar = m_sceneLayout->getSubSprite(QVUtils::stringAddInt("cimage", index + 1, 2));
        P011Chara* guest = m_charas.emplace_back(newChara(GuestModel::create(modelNo, false), avatar, *manners));
        guest->setScrollItem(m_charaList->getItem(index++));
        // Guests start out deaf to taps; listenForTaps turns this on once they sit.
        guest->getModel()->setAutoRegisterTouchEventListener(false, true);
    }
    for (P011Chara* chara : m_charas)
        chara->getModel()->noClickMoveEffect()->setOnClick([chara](Node*, QVTouchEvent*) { onCharaClick(chara); });
}

void P011::seatFirstCharas() {
    fadeOntoChair(m_charas.front(), kMiddleChair);
    for (P011Chara* guest : m_charas) {
        // The princess is skipped first, so that only guest models are compared with the wanted
        // number. If none matches, the right chair stays empty.
        if (guest->isPrincess() || guest->getModel()->getModelNo() != getNpcGuest())
            continue;
        guest->getScrollItem()->getContentNode()->setVisible(false);
        // Taken out with no animation, as the list is not yet open to the child.
        m_charaList->removeItem(guest->getScrollItem(), 0, false);
        fadeOntoChair(guest, kRightChair);
    }
    setCharaListOpen(true);
}

void P011::fadeOntoChair(P011Chara* chara, P011ChairNo chairNo) {
    QVSkeletonAnimation* skeleton = chara->getModel()->getSkeleton();
    // Made transparent before it joins the scene, so the guest does not flash up at full strength
    // before the fade.
    skeleton->setOpacity(0);
    chara->putToChair(m_chairs[chairNo]);
    displayChara(chara);
    skeleton->update(0);
    skeleton->runAction(sequence(fadeIn(kArrivalSeconds), call([chara] {
                                     listenForTaps(chara->getModel());
                                     // Idling would cut short what a quick child has begun, which would never end.
                                     if (!chara->getIsBusying())
                                         chara->startIdleAnimations();
                                 })));
}

void P011::onCharaClick(P011Chara* chara) {
    if (!chara->getChair() || chara->getIsBusying())
        return;
    // Set before the clip starts, so that a second tap, food or a new guest is turned away.
    chara->setIsBusying(true);
    chara->playClickAnimation();
    chara->playClickSound();
}

bool P011::putCharaToChair(P011Chara* chara, P011Chair* chair, bool force) {
    P011Chara* old = chair->getChara();
    // Both refusals come before any change, so on false the caller can send the newcomer back with
    // nothing to undo.
    if (old && old->getIsBusying())
        return false;
    // A fixed seat is given up only by force; its holder answers the attempt with a clip.
    if (chair->getCharaFixed() && !force) {
        if (old)
            old->perform("aniWow");
        return false;
    }

    chara->putToChair(chair);
    // A dragged guest's model was already added to the scene by pullCharaOut; one seated by a tap
    // still has to be added.
    if (!chara->getModel()->getParent())
        displayChara(chara);
    runActionDelay(kListenAfterSeconds, [chara] { listenForTaps(chara->getModel()); });
    if (old) {
        hideChara(old);
        old->stopAllActions();
    } else {
        // A newcomer who replaces someone takes over the cup in front of the chair, so a cup is
        // assigned only for an empty seat.
        assignCup(chair->getChairNo());
    }
    // Comes after putToChair, because list indices are counted from who has a chair.
    exchangeListItems(chara, old);
    chara->startIdleAnimations();
    Common::sound.play(chara->getSitSound());
    return true;
}

// Takes the first empty side chair, left before right. If both are taken, one whose guest is not
// busy is drawn at random, and null means both are busy. The middle chair is never offered.
P011Chair* P011::clickIconToSelectChair() const {
    std::vector<P011Chair*> undisturbed;
    for (const P011ChairNo chairNo : {kLeftChair, kRightChair}) {
        P011Chair* chair = m_chairs[chairNo];
        if (!chair->isOccupied())
            return chair;
        if (!chair->getChara()->getIsBusying())
            undisturbed.push_back(chair);
    }
    return undisturbed.empty() ? nullptr : anyOf(undisturbed);
}

void P011::displayChara(P011Chara* chara) {
    chara->getModel()->setScale(chara->getScaleFactor());
    m_sceneLayout->addChild(chara->getModel(), P011Chara::kSeatedZ);
}

void P011::hideChara(P011Chara* chara) {
    // Only taken off the scene: the guest goes back to the list and the same model is shown again
    // next time.
    chara->getModel()->removeFromParent(false);
}

} // namespace vellora
