/*
 * Draws one arena prop from its table row and plays its hits, damage stages and removal. init()
 * finds the row, and _start() then builds the figures by kind, at once or after the delay. Blows
 * enter through setHp(), which plays the reaction, changes m_hp and either has BTPropUIMg remove
 * the view at 0 or flashes the bar and picks the picture for the damage. m_figures holds what is
 * scaled, turned and faded together, while m_sprite is the one picture that shakes and changes
 * with damage.
 */
#include "battle/view/actors/BTPropUI.h"

#include "battle/sim/Hero.h"
#include "battle/view/BTPropUIMg.h"
#include "battle/view/CBattleUI.h"
#include "battle/view/actors/BTHeroUI.h"
#include "battle/view/actors/CPropActionManager.h"
#include "battle/view/actors/Moves.h"
#include "battle/view/effects/BattleEffects.h"
#include "battle/view/hud/BattleDrops.h"
#include "data/tables/CStaticDB.h"
#include "ui/Kit.h"

namespace {

struct StripPlace {
    Vec2 centre;
    float rotation;
};
/// By the code of the side, from 1: top, bottom, left, right.
constexpr std::array<StripPlace, 4> kStripPlaces{
    {{{320, 950}, 90}, {{320, 210}, 90}, {{10, 580}, 0}, {{630, 580}, 0}}};

constexpr size_t kMaxEmitters = 4;
constexpr int kTrapSlashes = 3;

/// Back and forth between two sides, starting and ending in the middle.
Action rattle(float beat, Vec2 reach, int times) {
    // The steps add up to nothing: with a reach of 3 they go +3, then -6 and +6 in turn, then -6
    // and +3.
    const Action across = act::moveBy(2 * beat, reach * -2);
    const Action back = act::moveBy(2 * beat, reach * 2);
    return act::sequence(act::moveBy(beat, reach), act::repeat(act::sequence(across, back), times), across,
                         act::moveBy(beat, reach));
}

}  // namespace

bool BTPropUI::init(const PropPlacement& placement) {
    logInfo("BTPropUI::init");
    m_row = CStaticDB::Instance()->getPropInfo(placement.baseId);
    // The other methods use m_row without a test, so a view that failed here must not be used.
    if (!m_row) return false;

    m_id = placement.id;
    m_position = placement.position;
    m_hp = m_row->hp;
    if (placement.delay == 0) {
        _start();
    } else {
        // The HP is already set while the delay runs, but a blow in that time finds m_sprite and
        // m_hpBar.front null and skips both.
        run(act::after(placement.delay, [this] { _start(); }));
    }
    return true;
}

PropKind BTPropUI::getKind() const {
    return m_row->kind;
}

float BTPropUI::pictureScale() const {
    return fromPercent(m_row->scalePercent);
}

Vec2 BTPropUI::targetPosition() const {
    return {m_row->value1, m_row->value2};
}

Vec2 BTPropUI::footPosition() const {
    return m_position - Vec2{0, m_row->radius};
}

Vec2 BTPropUI::rimFacing(Vec2 point) const {
    return toVec(GetCollisionPositionTar(toPoint(point), toPoint(m_position), m_row->radius));
}

void BTPropUI::_start() {
    switch (getKind()) {
        case PropKind::WallStrip: createWallStrip(); break;
        case PropKind::Teleporter: createTeleporter(); break;
        default:
            createResource();
            addKindExtras();
            addExtraSprite();
            break;
    }
    // Without HP the parts of m_hpBar stay null, which is why resetHpPos() tests m_hpBar.front.
    if (m_row->hp <= 0) return;

    m_hpBar.addTo(this, "MonstersHp_Prg.png", 1);
    m_hpBar.setScale(0.6f);
    // Kept transparent until a blow makes flash() fade it in.
    m_hpBar.setOpacity(0);
    resetHpPos();
}

void BTPropUI::createWallStrip() {
    // Here x is a code, not a coordinate: 3 picks the left strip at (10, 580). A code outside 1 to
    // 4 draws nothing and leaves m_sprite null.
    const int side = truncateTo(m_position.x);
    if (side < 1 || side > std::ssize(kStripPlaces)) return;

    const StripPlace& place = kStripPlaces[side - 1];
    m_sprite = addPicture(this, "SceneProp_1_0_0_1.png", place.centre,
                          {.rotation = place.rotation, .scale = {1.2, pictureScale()}});
    m_sprite->run(loopFrames("SceneProp_1_0_0_", 4, 0.2f));
    m_figures = {m_sprite};
}

void BTPropUI::createTeleporter() {
    m_sprite = addPicture(this, "SceneProp_7_0_0_1.png", m_position, {.scale = pictureScale()});
    // Both gates spin and fade together, but only the one at m_position is m_sprite and shakes
    // when hit.
    m_figures = {m_sprite,
                 addPicture(this, "SceneProp_7_0_1_1.png", targetPosition(), {.scale = pictureScale()})};
    for (Node* gate : m_figures) CPropActionManager::CallActionById(gate, PropAction::Spin);
}

void BTPropUI::createResource() {
    if (m_row->pictures.empty()) return;

    const std::string& name = m_row->pictures.front();
    switch (m_row->resource) {
        case PropResource::Sprite: m_sprite = addPicture(this, name, m_position); break;
        case PropResource::FrameAnimation:
            m_sprite = addPicture(this, name + "1.png", m_position);
            m_sprite->run(loopFrames(name, m_row->frameCount, fromPercent(m_row->frameDelay)));
            break;
        case PropResource::Particles:
            // frameCount counts emitters here: 2 loads the files numbered 0 and 1, and 6 is cut to
            // 4.
            for (size_t i = 0; i < std::min<size_t>(m_row->frameCount, kMaxEmitters); ++i) {
                m_figures.push_back(
                    addParticles(this, formatString("BattleSkill/%s%d.plist", name, i), m_position));
            }
            break;
        case PropResource::Armature: {
            Armature* armature = addArmature(this, name, m_position);
            armature->play(name);
            m_figures.push_back(armature);
            break;
        }
        case PropResource::None: break;
    }
    if (m_sprite) m_figures.push_back(m_sprite);
    for (Node* figure : m_figures) {
        figure->setScale(pictureScale());
        figure->setRotation(m_row->rotation);
    }
}

void BTPropUI::addKindExtras() {
    const bool variant = m_row->variant != 0;
    if (getKind() == PropKind::Block && !variant && m_sprite) m_sprite->run(idleBob(0.3f));
    if (getKind() == PropKind::BuffPad && m_sprite) addBuffBadge();
    if (getKind() == PropKind::DirectionPad && variant) {
        // Replaces the rotation that createResource() took from the row, so the figures must be
        // built first.
        for (Node* figure : m_figures) figure->setRotation(-angleOf(toPoint(targetPosition() - m_position)));
    }
}

void BTPropUI::addBuffBadge() {
    const BuffType buff{m_row->paramA};
    const bool weakens = buff == BuffType::AttackDown;
    if (!weakens && buff != BuffType::SpeedUp && buff != BuffType::AttackUp) return;

    // The badge sits a quarter of the picture's size to the right and down: 80 by 60 gives (20,
    // -15).
    const Size size = m_sprite->getBoundingBox().size;
    addPicture(this, weakens ? "DownBuff.png" : "UpBuff.png", m_position + Vec2{size.width, -size.height} / 4,
               {.scale = 0.6f * pictureScale()});
}

void BTPropUI::addExtraSprite() {
    if (!m_row->hasExtraSprite || m_row->extraPictures.empty()) return;
    m_extraSprite = addPicture(this, m_row->extraPictures.front(), footPosition(), {.scale = pictureScale()});
    m_figures.push_back(m_extraSprite);
}

void BTPropUI::resetHpPos() {
    if (m_hpBar.front) m_hpBar.setPosition(footPosition());
}

void BTPropUI::setHp(int32_t value, HpChange change, Vec2 hitPosition) {
    const int32_t maxHp = m_row->hp;
    if (maxHp <= 0) return;

    byHitAction();
    byHitEffect(hitPosition);

    const int32_t oldHp = m_hp;
    switch (change) {
        case HpChange::Set: m_hp = value; break;
        // Stops at 0: taking 50 from 30 HP gives 0, not -20.
        case HpChange::Subtract: m_hp = value < m_hp ? m_hp - value : 0; break;
        default: m_hp = std::min(addSaturating(m_hp, value), maxHp); break;
    }
    // Returns at once, so that nothing below works on a view that has just been removed.
    if (m_hp == 0) return BTPropUIMg::Instance()->removePropUI(m_id);

    if (m_hpBar.front) {
        // The percentage is copied, since flash() calls this for the red bar only 0.8 s later.
        m_hpBar.flash([percent = percentOf(m_hp, maxHp)](ProgressBar* bar) {
            bar->run(act::progressTo(0.5f, percent));
        });
    }
    showDamageStage(oldHp);
}

// A blow that crosses several stages shows the last of them, so that the picture always matches the HP.
void BTPropUI::showDamageStage(int32_t oldHp) {
    if (!m_sprite) return;

    const int64_t stages = std::ssize(m_row->pictures);
    for (int64_t stage = stages - 1; stage >= 1; --stage) {
        // With 90 HP and 3 pictures the thresholds are 60 for stage 1 and 30 for stage 2. A fall
        // from 70 to 20 passes both and shows stage 2; from 70 to 50 only stage 1 qualifies. The
        // 64-bit stages keep the product from overflowing.
        const int64_t threshold = m_row->hp * (stages - stage) / stages;
        if (threshold >= oldHp || threshold < m_hp) continue;

        setPicture(m_sprite, m_row->pictures[stage]);
        if (stage < std::ssize(m_row->extraPictures)) setPicture(m_extraSprite, m_row->extraPictures[stage]);
        return;
    }
}

void BTPropUI::byHitAction() {
    if (!m_sprite) return;
    // A wall strip is not put back below, because its m_position holds a side code.
    m_sprite->stopAllActions();
    // A shake that is cut short must not leave the picture off its place.
    if (getKind() != PropKind::WallStrip) m_sprite->setPosition(m_position);
    // Both rattles last 0.32 s, so the upright and the sideways shake end together.
    m_sprite->run(act::spawn(rattle(0.04f, {0, 3}, 1), rattle(0.02f, {3, 0}, 3)));
}

void BTPropUI::byHitEffect(Vec2 hitPosition) {
    if (getKind() == PropKind::WallStrip) return;
    battleLayer().effects().playPropByHitEffect(getKind(), rimFacing(hitPosition), 1, kZHit);
}

void BTPropUI::makeEffect(const Hero& hero) {
    if (m_row->hitSound != 0) playSound(static_cast<MusicID>(m_row->hitSound));

    const Vec2 heroPosition = toVec(hero.GetPosition());
    if (getKind() == PropKind::Stopper) {
        playParticles(this, "BattleSkill/PropByHitPu_4.plist", heroPosition, {.z = kZHit});
    } else if (getKind() == PropKind::Trap && m_row->variant == 1) {
        slash(rimFacing(heroPosition));
    } else if (getKind() == PropKind::Trap && m_row->variant == 0) {
        Sprite* portrait = battleLayer().getHeroUI(hero.GetIdx())->getBody();
        portrait->stopAllActions();
        portrait->setColor(colors::kGreen);
        portrait->run(act::sequence(act::delay(0.1f), act::tintTo(0, colors::kWhite)));
    }
}

void BTPropUI::slash(Vec2 point) {
    for (int i = 0; i < kTrapSlashes; ++i) {
        // The slashes start at 0, 0.05 and 0.1 s and each removes itself 0.2 s later, so the last
        // is gone after 0.3 s.
        addPicture(this, formatString("PropByHit_Damage_%d.png", i), point, {.z = kZHit})
            ->run(act::sequence(act::delay(0.05f * toFloat(i)),
                                act::spawn(act::blink(0.2f, 1), act::scaleTo(0.2f, 2)), act::removeSelf()));
    }
}

void BTPropUI::SetPropOpacity(PropKind kind, uint8_t opacity) {
    if (kind != getKind()) return;
    for (Node* figure : m_figures) figure->setOpacity(opacity);
}

void BTPropUI::remove() {
    battleLayer().drops().onViewDied(m_id);
    battleLayer().effects().playPropRemoveEft(getKind(), m_position, pictureScale());
    // Comes last, because leaving the parent can destroy this view, and the calls above still need
    // its fields.
    removeFromParent();
}
