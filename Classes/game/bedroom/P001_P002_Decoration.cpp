/*
 * Dresses the room in its saved furniture and makes each piece answer a tap or a choice from the
 * menu. A choice is saved first, then the piece gets its picture or is shown, moves, and goes
 * through presentPiece for the sparkles and the room's travel. Pictures, layout nodes and settings
 * keys are built from an item prefix or a piece number, so these must stay in step. Taps are
 * answered from one table found by node name. The motions start from values stored when the click
 * handlers are set up, so that set-up has to come before the first tap or choice.
 */
#include "common/Common.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "framework/nodes/QVSprite.h"
#include "framework/skeleton/QVSkeletonAnimation.h"
#include "framework/utils/QVUtils.h"
#include "game/bedroom/DecorMenuLayer.h"
#include "game/bedroom/MakeupMenuLayer.h"
#include "game/bedroom/P001_P002.h"

#include <algorithm>

namespace vellora {
namespace {

// The values are the piece numbers, counted from zero: kChandelier is 2, which stands for layout
// node d003 and entry 2 of kSmallDecorationWelcomes. Reordering them would give the light switches
// and pivots to other pieces.
enum SmallDecoration { kLamp, kPainting, kChandelier, kRoses, kTeddy, kCanopy };
// Each motion has its own tag, so restarting one stops only its earlier run and leaves the other
// kinds alone.
enum ActionTag { kBounceTag = 4005, kSwingTag, kHopTag };

constexpr int kSparkleZ = 2000;
constexpr Vec2 kCanopyHook{144, 588};
/// The lit chandelier's picture is this much taller.
constexpr float kChandelierRise = 1;
constexpr float kMirrorLingerSeconds = 0.15f;

/// How a piece moves when it is touched or chosen.
using Motion = void (*)(QVSprite*);

// Shrinks to Percent of the saved scale, returns, dips half as far and returns again, in one
// second. For 90 and a saved scale of 1 the stops are 0.9, 1, 0.95 and 1. The old run is stopped
// and the scale restored first, so quick taps start from full size. The percentage is a template
// argument because a Motion is a plain function pointer and cannot carry one.
template <int Percent>
void bounce(QVSprite* piece) {
    constexpr float kStep = 0.25f;
    const float full = piece->getSavedScale();
    const float small = full * Percent / 100;
    piece->stopActionByTag(kBounceTag);
    piece->restoreSavedScale();
    piece->runAction(
        tagged(kBounceTag, sequence(sineOut(scaleTo(kStep, small)), sineOut(scaleTo(kStep, full)),
                                    sineOut(scaleTo(kStep, (small + full) / 2)), sineIn(scaleTo(kStep, full)))));
}

// The moves are relative and add up to zero (15 - 15 + 8 - 8). A hop cut short would leave the
// piece off its place, and the next would build on that, hence the restored position.
void hop(QVSprite* piece) {
    piece->stopActionByTag(kHopTag);
    piece->restoreSavedPosition();
    piece->runAction(tagged(kHopTag, sequence(sineOut(moveBy(0.3f, {0, 15})), sineOut(moveBy(0.3f, {0, -15})),
                                              sineOut(moveBy(0.2f, {0, 8})), sineIn(moveBy(0.2f, {0, -8})))));
}

// Swings 7 degrees to either side; the turns of -7, 14, -14, 14 and -7 add up to zero. The saved
// rotation is restored first because a swing that was cut short ends at a slant.
void swing(QVSprite* piece) {
    piece->stopActionByTag(kSwingTag);
    piece->restoreSavedRotation();
    piece->runAction(tagged(kSwingTag, sequence(rotateBy(0.25f, -7), rotateBy(0.5f, 14), rotateBy(0.5f, -14),
                                                rotateBy(0.5f, 14), rotateBy(0.25f, -7))));
}

// Items count from zero but pictures from 01, so item 0 gives a name ending in 01. The suffix goes
// between the number and the extension.
std::string pictureOf(RoomKind kind, int item, const char* suffix = "") {
    const std::string stem = "game/03_minigame/P001/" + DecorMenuItem::getItemPrefix(kind);
    return QVUtils::stringAddInt(stem, item + 1, 2) + suffix + ".png";
}

// The loaded picture is the only record of whether a light is on: any file name but the plain one
// counts as lit.
bool isLit(const QVSprite* light, int piece) {
    return light->getSpriteFileName() != pictureOf(RoomKind::Decorate, piece);
}

// Toggles between the plain picture and the one with the _s suffix. The chandelier is anchored at
// its top edge, so its taller lit picture would reach lower; the rise makes up for that, and
// switching off takes the same amount back.
template <SmallDecoration Piece>
void switchLight(QVSprite* light) {
    const bool on = !isLit(light, Piece);
    light->loadSpriteTexture(pictureOf(RoomKind::Decorate, Piece, on ? "_s" : ""));
    if (Piece == kChandelier)
        light->setPositionY(light->getPositionY() + (on ? kChandelierRise : -kChandelierRise));
}

/// Has a sprite turn and scale about a point of its picture, without moving it.
void pivotAt(QVSprite* sprite, Vec2 point) {
    // The point is measured in the scaled size from the lower left corner. For a 200 by 100 sprite
    // anchored in its middle, the point (100, 100) moves the position up by 50 and sets the anchor
    // to (0.5, 1), so the picture stays put. The position has to be worked out first, since it
    // needs the old anchor.
    const Vec2 size = sprite->getContentScaleSize().toVec2();
    sprite->setPosition(sprite->getPosition() + point - sprite->getAnchorPoint() * size);
    sprite->setAnchorPoint(point / size);
}

/// What a tap on a piece does.
struct Reaction {
    const char* name;
    const char* sound = nullptr;
    Motion motion = nullptr;
    Rect touchShare{0, 0, 1, 1}; ///< Of its picture.
};

// This is also the list of pieces that get a click handler, so a piece without an entry would not
// answer taps. A null sound or motion is skipped. The touch share trims the picture: the bed
// answers on its lower 55 percent, d006 on the left 70 percent of its upper half.
constexpr Reaction kReactions[] = {
    {"bed", "Common:cute", hop, {0, 0, 1, 0.55f}},
    {"carpet", "Common:cute", bounce<90>},
    {"chest", "Common:cute", hop},
    {"mirror", "P001:0008"},
    {"window", nullptr, nullptr, {0, 0.1f, 1, 0.9f}},
    {"d001", "P001:0015", switchLight<kLamp>},
    {"d002", "Common:cute", swing},
    {"d003", "P001:0015", switchLight<kChandelier>},
    {"d004", "Common:cute", bounce<90>},
    {"d005", "P001:0016", bounce<80>},
    {"d006", "Common:cute", bounce<95>, {0, 0.5f, 0.7f, 0.5f}},
    {"bgsofa01"},
    {"bgsofa02"},
};

// The search result is used directly, so the piece must bear a name from kReactions.
const Reaction& reactionOf(const Node* piece) {
    return *std::ranges::find(kReactions, piece->getName(), &Reaction::name);
}

/// What greets a piece of furniture that was chosen from the menu.
struct Welcome {
    Motion motion;
    const char* sound;
};

// Indexed by the menu item's category, so the order must follow the menu's categories.
constexpr Welcome kFurnitureWelcomes[] = {
    {bounce<90>, "P001:0003"}, {bounce<90>, "P001:0002"},   {bounce<95>, "Common:cute"},
    {bounce<90>, "P001:0006"}, {bounce<90>, "Common:cute"},
};
// Indexed by piece number. These differ from the tap reactions: a lamp that is chosen bounces,
// while one that is tapped switches.
constexpr Motion kSmallDecorationWelcomes[] = {bounce<90>, bounce<90>, swing, bounce<85>, bounce<85>, bounce<90>};

std::string settingOf(RoomKind kind) {
    return "P001_" + DecorMenuItem::getItemPrefix(kind);
}

// The piece number is written from zero here, unlike in picture and node names. Changing the form
// of a key would lose the choices saved under it.
std::string settingOf(RoomKind kind, int piece) {
    return QVUtils::stringAddInt(settingOf(kind) + "_", piece, 2);
}

} // namespace

int P001_P002::getSavedDecorationItem(RoomKind kind) {
    // Small decorations are kept as a flag for each piece, so they have no single item number to
    // read.
    Log::check(kind < RoomKind::Decorate);
    const int item = Settings::instance().getInt(settingOf(kind));
    return item >= 0 && item < kRoomItemCount ? item : 0;
}

void P001_P002::saveDecorationItem(RoomKind kind, int item) {
    Log::check(kind < RoomKind::Decorate);
    Settings::instance().setInt(settingOf(kind), item);
    Settings::instance().flush();
}

bool P001_P002::getSavedSmallDecorationItem(RoomKind kind, int piece) {
    Log::check(kind == RoomKind::Decorate);
    return Settings::instance().getBool(settingOf(kind, piece));
}

void P001_P002::saveSmallDecorationItem(RoomKind kind, int piece, bool on) {
    Log::check(kind == RoomKind::Decorate);
    Settings::instance().setBool(settingOf(kind, piece), on);
    Settings::instance().flush();
}

QVSprite* P001_P002::furniture(RoomKind kind) const {
    return m_sceneLayout->getSubSprite(DecorMenuItem::getItemPrefix(kind));
}

QVSprite* P001_P002::smallDecoration(int piece) const {
    return m_sceneLayout->getSubSprite(QVUtils::stringAddInt("d", piece + 1, 3));
}

void P001_P002::initDecorationStatus() {
    for (RoomKind kind : {RoomKind::Bed, RoomKind::Chest, RoomKind::Window, RoomKind::Mirror, RoomKind::Carpet})
        furniture(kind)->loadSpriteTexture(pictureOf(kind, getSavedDecorationItem(kind)));
    m_sceneLayout->getSubLayer("decorate")->setVisible(true);
    for (int piece = 0; piece < kRoomItemCount; ++piece)
        smallDecoration(piece)->setVisible(getSavedSmallDecorationItem(RoomKind::Decorate, piece));

    QVSprite* chandelier = smallDecoration(kChandelier);
    // With its anchor at the middle of the top edge, the chandelier swings as if it hung from
    // there.
    pivotAt(chandelier, chandelier->getContentScaleSize().toVec2() * Vec2(0.5f, 1));
    pivotAt(smallDecoration(kCanopy), kCanopyHook);
}

void P001_P002::initDecorationItemClickEvents() {
    for (const Reaction& reaction : kReactions)
        setDecorationItemClickEvent(m_sceneLayout->getSubSprite(reaction.name));
}

void P001_P002::setDecorationItemClickEvent(QVSprite* piece) {
    piece->saveCurrentProperties();
    piece->noClickMoveEffect();
    piece->setOnClick(std::bind_front(&P001_P002::onDecorationItemClick, this));
    // The shares are turned into the piece's own units: on a 400 by 200 picture, the bed's share
    // becomes 400 wide and 110 high.
    const auto [width, height] = piece->getContentSize();
    const Rect& share = reactionOf(piece).touchShare;
    piece->setCustomizeTouchRect({share.x * width, share.y * height, share.width * width, share.height * height});
}

// A tap on a menu's lists or on the princess also arrives here when a piece lies behind, because
// she does not swallow touches. Such taps are dropped before anything sounds or moves.
void P001_P002::onDecorationItemClick(Node* node, QVTouchEvent* event) {
    const Touch& touch = *event->touch;
    if (isTouchOnMenu(m_decorationMenu, touch) || isTouchOnMenu(m_makeupMenu, touch) || isPrincessContainsTouch(touch))
        return;
    auto* piece = static_cast<QVSprite*>(node);
    const Reaction& reaction = reactionOf(piece);
    if (reaction.sound)
        Common::sound.play(reaction.sound);
    if (reaction.motion)
        reaction.motion(piece);
    if (piece == furniture(RoomKind::Mirror))
        onMirrorClick(piece);
}

// Hides the picture and plays an animated twin at the same position, parent and depth. The skin
// comes from the saved item, so the twin matches the chosen mirror. If the twin cannot be made,
// the picture simply stays.
void P001_P002::onMirrorClick(QVSprite* mirror) {
    auto* twin = QVSkeletonAnimation::createWithFile("game/skeleton/p001/mirror/mirror");
    if (!twin)
        return;
    mirror->setVisible(false);
    twin->setPosition(mirror->getPosition());
    mirror->getParent()->addChild(twin, mirror->getLocalZOrder());
    Common::sound.play("P001:0008");
    twin->setSkin(QVUtils::stringAddInt("", getSavedDecorationItem(RoomKind::Mirror) + 1, 2));
    twin->playAnimation("aniMirror");
    // The picture returns before the twin hides, so the place is not left empty. The twin is
    // removed a little later because it is still inside its own callback here.
    twin->setCompleteListener([mirror, twin](int, int) {
        mirror->setVisible(true);
        twin->runAction(sequence(hideSelf(), delay(kMirrorLingerSeconds), removeSelf()));
    });
}

void P001_P002::onDecorationChanged(Node* node, QVTouchEvent*) {
    const auto* item = static_cast<DecorMenuItem*>(node);
    const RoomKind kind = item->getKind();
    // Small decorations are added one by one and leave the others as they are, while a piece of
    // furniture replaces the one of its kind.
    if (kind == RoomKind::Decorate) {
        saveSmallDecorationItem(kind, item->getIndex(), true);
        showSmallDecoration(item->getIndex());
        Common::sound.play("P001:0007");
        return;
    }
    saveDecorationItem(kind, item->getIndex());
    QVSprite* piece = furniture(kind);
    piece->loadSpriteTexture(pictureOf(kind, item->getIndex()));
    const Welcome& welcome = kFurnitureWelcomes[item->getCategory()];
    welcome.motion(piece);
    presentPiece(piece);
    Common::sound.play(welcome.sound);
}

void P001_P002::onDecorationCancelled(Node* node, QVTouchEvent*) {
    const auto* item = static_cast<DecorMenuItem*>(node);
    saveSmallDecorationItem(item->getKind(), item->getIndex(), false);
    hideSmallDecoration(item->getIndex());
}

void P001_P002::showSmallDecoration(int piece) {
    QVSprite* sprite = smallDecoration(piece);
    // Hiding a light leaves it as it was, so one that was lit is switched off before it appears
    // again. Its tap reaction does this, and also undoes the chandelier's rise.
    if ((piece == kLamp || piece == kChandelier) && isLit(sprite, piece))
        reactionOf(sprite).motion(sprite);
    sprite->setVisible(true);
    kSmallDecorationWelcomes[piece](sprite);
    presentPiece(sprite);
}

void P001_P002::hideSmallDecoration(int piece) {
    smallDecoration(piece)->setVisible(false);
}

void P001_P002::presentPiece(QVSprite* piece) {
    // In the room rather than on the screen, so that the sparkles glide along with the piece.
    playParticle("particles/change02.plist", piece->getParent(), piece->getPositionWorld(), kSparkleZ);
    Common::sound.play("P001:0001");
    moveSceneJsonOnItemChange(piece);
}

} // namespace vellora
