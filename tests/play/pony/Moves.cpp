/*
 * Carries a child's finger through the pony's bath and her make-up menu. A bath task takes a tool
 * out of the list, carries it over the pony until the scene shows the effect, and puts it back.
 * The distance from tool to finger is measured in take() and used by carryTo(), so a tool has to
 * be taken before it can be carried. The lists of mud, foam, drops and tufts belong to the game
 * and shrink as the tools work, which is what ends the loops. The free functions then go on to the
 * menu, and playPony() strings the whole visit together.
 */
#include "Moves.h"

#include "common/characters/HorseModel.h"
#include "framework/nodes/QVSprite.h"
#include "framework/widgets/QVScrollLayer.h"
#include "game/pony/HorseMakeupMenuButtons.h"
#include "game/pony/HorseMakeupMenuLayer.h"
#include "game/pony/P009_Makeup.h"
#include "game/pony/P009_TeethDialog.h"
#include "play/GamePlayer.h"

namespace vellora::pony {
namespace {

// Far more than a working tool needs; a tool without effect then ends in a message instead of an
// endless loop.
constexpr int kMostStrokes = 200;

Vec2 worldOf(Node* node) {
    return QVBase::convertToQVBase(node)->getPositionWorld();
}

/// Repeats a move until it has had its effect.
void keepAt(GamePlayer& player, const std::function<void()>& stroke, const std::function<bool()>& done,
            Player::Place place = Player::Place::current()) {
    // Asks done() before the first stroke, so nothing happens when there is nothing to do. The
    // strokes below rely on this when they call front() on a list that may be empty.
    for (int strokes = 0; !done(); ++strokes) {
        if (strokes == kMostStrokes)
            player.giveUp("the tool has no effect", place);
        stroke();
    }
}

HorseMakeupMenuLayer& menuOf(GamePlayer& player) {
    return *player.waitForGame<P009_Makeup>(GameNumber::PonyMakeup)->getMakeupMenu();
}

} // namespace

Groom::Groom(GamePlayer& player) : m_player(player) {
    m_scene = dynamic_cast<P009_Clean*>(player.enterRoom("horsep"));
    player.skipTalk();
    player.wait(3);
}

Vec2 Groom::onHorse(float across, float up) const {
    const Rect box = horse().getContentRectInWorld();
    return box.origin() + box.size().toVec2() * Vec2(across, up);
}

// The tag is a base for mud or for drops plus the place on the coat, and the horse must have a
// child with that tag at the moment.
Vec2 Groom::spotOnCoat(int tag) const {
    return worldOf(horse().getChildByTag(tag));
}

void Groom::snap(const char* stage) {
    if (takesPictures)
        m_player.snap(std::string("pony/") + stage);
}

void Groom::take(P009_Clean::Tool tool) {
    QVSprite* icon = m_scene->getToolIcon(tool);
    // The icon may lie outside the visible part of the list, where a press would miss it.
    m_player.scrollTo(icon->getParent());
    const Vec2 out = m_player.spotOf(icon) + Vec2(70, 0);
    m_player.press(m_player.spotOf(icon));
    m_player.slideTo(out, 0.15f);
    // The tool in hand is taken to sit 30 to the right of its icon while the finger is 70 to the
    // right of where it pressed. If both spots of the icon are (100, 300), the grip is (40, 0),
    // and carrying the tool to (500, 400) puts the finger at (540, 400).
    m_grip = out - (worldOf(icon) + Vec2(30, 0));
}

void Groom::carryTo(Vec2 world, float seconds) {
    m_player.slideTo(world + m_grip, seconds);
    // A tool trails the finger by a frame, and works only while the finger moves.
    m_player.moveTo(world + m_grip + Vec2(1, 0));
    m_player.moveTo(world + m_grip);
}

// Waits for all icons and not for a particular one, so it need not know which tool was out. A tool
// that goes on working after the finger lifts keeps its icon hidden until it is done.
void Groom::putBack() {
    m_player.lift();
    for (int tool = 0; tool < P009_Clean::kToolCount; ++tool)
        m_player.waitUntil([&] { return m_scene->getToolIcon(tool)->isVisible(); }, 10);
    m_player.wait(0.2f);
}

void Groom::lather() {
    take(P009_Clean::kFoam);
    for (const int dirt : horse().getDirtySpots())
        carryTo(spotOnCoat(HorseModel::kDirtySpotTag + dirt));
    snap("foam");
}

void Groom::rinse() {
    // The spot lies in the jet when the shower is held above it and well to its right.
    constexpr Vec2 kFromSpot{200, 134};
    take(P009_Clean::kShower);
    carryTo(onHorse(0.9f, 0.7f));
    m_player.wait(0.7f);
    snap("shower");
    m_player.wait(0.4f);
    const auto& foam = m_scene->getFoamSpots();
    // The reference follows the scene's own list, so each stroke aims at a spot that still has
    // foam. Without any foam there are no strokes, and the shower just wets her.
    keepAt(
        m_player, [&] { carryTo(worldOf(foam.front()) + kFromSpot); }, [&] { return foam.empty(); });
    m_player.wait(0.3f);
}

void Groom::wash() {
    // She fidgets, so now and then some mud slips out from under its foam.
    const auto soapAndRinse = [&] {
        lather();
        putBack();
        rinse();
        putBack();
    };
    // One round may leave mud behind, so the soap and the shower take turns until no dirty spot is
    // listed.
    keepAt(m_player, soapAndRinse, [&] { return horse().getDirtySpots().empty(); });
}

void Groom::rubDry() {
    take(P009_Clean::kTowel);
    carryTo(onHorse(0.4f, 0.4f));
    snap("towel");
    // Also a live list: front() is the next drop that is still on her, and the rubbing ends when
    // none is left.
    const auto& drops = horse().getWaterDrops();
    keepAt(
        m_player, [&] { carryTo(spotOnCoat(HorseModel::kWaterDropTag + drops.front())); },
        [&] { return drops.empty(); });
}

void Groom::towel() {
    rubDry();
    putBack();
}

void Groom::blowDry() {
    take(P009_Clean::kDryer);
    carryTo(onHorse(0.45f, 0.75f));
    m_player.wait(1.2f);
    snap("dryer");
    putBack();
}

// There must be a tuft left, as front() of an empty list is undefined; cutMane() makes sure of
// that by asking first.
void Groom::snip() {
    take(P009_Clean::kScissors);
    carryTo(horse().getRoanPositionWorld(horse().getRoans().front()));
    m_player.wait(0.55f);
    snap("scissors");
    putBack();
}

void Groom::cutMane() {
    keepAt(
        m_player, [&] { snip(); }, [&] { return horse().getRoans().empty(); });
}

void Groom::comb() {
    take(P009_Clean::kComb);
    carryTo(onHorse(0.25f, 0.8f));
    m_player.wait(0.5f);
    snap("comb");
    putBack();
}

void Groom::openMouth() {
    take(P009_Clean::kToothbrush);
    carryTo(onHorse(0.45f, 0.5f));
    // The dialog opens while the brush is still held at her mouth, so the finger is lifted after
    // it has appeared.
    m_player.waitFor<P009_TeethDialog>();
    putBack();
    m_player.wait(0.4f);
    snap("teeth");
}

void Groom::scrubTeeth() {
    // The big brush is held by its handle, 240 to the right of the bristles. Each scrub swings 20
    // to either side, so the finger moves between 220 and 260 to the right of the dirt.
    constexpr Vec2 kFromBristles{240, 0};
    m_player.press(m_player.spotOf(m_player.find("toothbrush")));
    for (const char* name : {"tee02", "tee03", "tee04", "tee05", "tee06"}) {
        // Looked up once per tooth and kept, since the loop watches this node fade until its
        // opacity is 0.
        Node* dirt = m_player.find(name);
        const auto scrub = [&] {
            for (const float side : {-20.0f, 20.0f})
                m_player.slideTo(worldOf(dirt) + kFromBristles + Vec2(side, 0), 0.1f);
        };
        keepAt(m_player, scrub, [&] { return dirt->getOpacity() == 0; });
        if (dirt->getName() == "tee03")
            snap("brushing");
    }
    m_player.lift();
}

void Groom::waitForMouthToClose() {
    m_player.waitUntil([&] { return !m_player.find<P009_TeethDialog>(); }, 5);
    m_player.wait(0.3f);
}

void Groom::brushTeeth() {
    openMouth();
    scrubTeeth();
    waitForMouthToClose();
}

// The menu is not usable as soon as the scene is there; a tap before it is enabled would be lost.
P009_Makeup& goToMakeup(GamePlayer& player) {
    player.tapWhenReady("next");
    auto* scene = player.waitForGame<P009_Makeup>(GameNumber::PonyMakeup);
    player.waitUntil([&] { return scene->getMakeupMenu()->isEnabled(); }, 5);
    return *scene;
}

void tapCategory(GamePlayer& player, HorseMakeupCategory category) {
    HorseMakeupMenuLayer& menu = menuOf(player);
    player.tapWhenReady(menu.getCategoryScroll()->getItem(static_cast<int>(category))->getContentNode());
    // Both lists are enabled again once the panel rests, whether this tap opened it, changed it or
    // folded it away.
    player.waitUntil([&] { return menu.getCategoryScroll()->isEnabled() && menu.getItemScroll()->isEnabled(); }, 5);
}

// Looked up anew on each call, because the item list belongs to whichever category is open.
HorseMakeupMenuItem* menuItem(GamePlayer& player, int index) {
    return dynamic_cast<HorseMakeupMenuItem*>(menuOf(player).getItemScroll()->getItem(index)->getContentNode());
}

void tapItem(GamePlayer& player, int index) {
    player.scrollTo(menuItem(player, index));
    // The menu ignores a tap that follows another too closely, such as the one that opened the
    // category.
    player.wait(0.75f);
    player.tap(menuItem(player, index));
}

void playPony(GamePlayer& player) {
    Groom groom(player);
    // Washing comes first, since foam and water keep other tools in the list, and the towel and
    // dryer need a wet pony to have an effect.
    groom.wash();
    groom.towel();
    groom.blowDry();
    groom.cutMane();
    groom.comb();
    groom.brushTeeth();

    goToMakeup(player);
    // Hair is left out because it earns no star; the other three categories bring one each.
    for (const auto category : {HorseMakeupCategory::Head, HorseMakeupCategory::Body, HorseMakeupCategory::Shoe}) {
        tapCategory(player, category);
        // A tap on what she wears already would take it off.
        tapItem(player, menuItem(player, 0)->getSelectStatus() ? 1 : 0);
    }
    player.tapWhenReady("next");
    player.collectRewards();
}

} // namespace vellora::pony
