/*
 * Presents the results of a summon step by step and then offers what to do next. The results are
 * collected first; showing the pop-up starts the effect for the kind of draw a second later, and
 * timed steps reveal the results one by one through _createItemPicture. A single result stands
 * alone, while several fill a grid whose last cell leads on to the finish. A tap may cut the
 * waiting short, going on from m_revealed. Hiding the pop-up runs clear, which stops the steps and
 * restores the state that the next draw starts from.
 */
#include "heroes/summon/CEggTwisted.h"

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "heroes/detail/CHeroInfo.h"
#include "heroes/list/CHeroList.h"
#include "heroes/summon/SummonCell.h"
#include "home/CMainMenu.h"
#include "home/CTeamDisplay_Sky.h"
#include "shop/store/CShopMain.h"
#include "ui/Kit.h"
#include "ui/dialogs/CGameShare.h"
#include "ui/kit/ShowPlaying.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kDrawAgain{40488};
constexpr TextId kHeroInfo{40489};
constexpr TextId kClose{40490};
constexpr TextId kCanCompose{40889};
constexpr TextId kTeamIsReady{63022};

constexpr uint8_t kFeaturedQuality = 4;
// Counted from 0: when the timer reaches the seventh result, 1.6 seconds into the effect, taps no
// longer skip the rest.
constexpr std::size_t kLastSkippableResult = 6;
constexpr Vec2 kStage{320, 500};
constexpr Vec2 kEggBeneathGrid{320, 260};

// A fragment does not count, however many stars its hero has.
bool isFineHero(const T_EggInfo& result) {
    return result.kind == EggContent::Hero &&
           CStaticDB::Instance()->getHeroStarByBaseId(result.id) >= kFeaturedQuality;
}

/// A place in a centred row that fills from its middle.
Vec2 placeInRow(std::size_t index, std::size_t count, float spacing, float y) {
    return GetDistributionPos(static_cast<uint8_t>(index), count % 2, spacing, 320, y);
}

}  // namespace

bool CEggTwisted::init() {
    logInfo("CEggTwisted::init");
    if (!CJXUpdateLayer::init()) return false;

    addShield(this);
    m_sky = addChild(CTeamDisplay_Sky::create());
    Node* center = addCenterLayer(this);
    m_rays = addArmature(center, "Js_Vector2", kStage);
    m_cells = addGroup(center);
    m_egg = addArmature(center, "Js_egg1", kStage);
    m_egg->setOnComplete([this] { _callArmatureMovement(); });

    m_banner = addGroup(center);
    addPicture(m_banner, "new_03/CongratulateIcon.png", {320, 900});
    addPicture(m_banner, "new_03/CommonBg_19.png", {320, 330});
    m_name = addLabel(m_banner, FontStyle::Text30, "", {320, 330});
    m_bigStars = addGroup(m_banner);

    // Runs on from one pair to the next, so each sparkle loads a plist of its own.
    int number = 0;
    for (auto& pair : m_sparkles) {
        for (auto& sparkle : pair)
            sparkle = addParticles(this, formatString("Particle/StarAppear_%d.plist", number++), {});
    }
    buildButtons();
    setTouchEnabled(true);
    return true;
}

void CEggTwisted::buildButtons() {
    m_buttons = addCenterLayer(this, kPinBottom);
    // Share, close and compose click; the hero's detail and the next draw go without a sound.
    const auto add = [this](std::string_view picture, TextId caption, Vec2 at, std::function<void()> action,
                            bool silent) {
        return addButton(
            m_buttons, picture, at,
            {.caption = caption, .font = FontStyle::Text30, .onClick = std::move(action), .silent = silent});
    };
    m_infoButton = add(
        "new_ui/btn_6.png", kHeroInfo, {100, 70}, [this] { _callHeroInfo(); }, true);
    m_shareButton = add(
        "new_ui/btn_6.png", texts::kShare, {100, 155}, [this] { _onShareBtnClicked(); }, false);
    add(
        "new_ui/btn_5.png", kClose, {540, 70}, [this] { _callExit(); }, false);
    m_patchButton = add("new_ui/btn_19.png", kCanCompose, {540, 155}, nullptr, false);
    m_patchButton->on(TouchEvent::UpInside, [this] { _onpatchBtnClicked(); });

    CJXButton* again = addButton(m_buttons, "btn_30.png", {320, 70},
                                 {.caption = kDrawAgain,
                                  .captionAt = {-45, 0},
                                  .font = FontStyle::Text26,
                                  .onClick = [this] { _callContinue(); },
                                  .silent = true});
    m_currency = addPicture(again, "", {}, {.scale = 0.4f});
    m_price = addLabel(again, FontStyle::Number28, "", {50, 0});
}

void CEggTwisted::addItemID(const T_EggInfo& result) {
    // Results beyond the maximum are dropped silently.
    if (m_results.size() < MSG_RESP_RANDOM::kMaxResults) m_results.push_back(result);
}

void CEggTwisted::setPatchBtnshow(uint16_t itemId) {
    const auto* list = existingScreen<CHeroList>();
    // Without a hero list the button stays hidden. clear hides it again when the pop-up closes.
    m_patchButton->setVisible(list && list->Ispatch(itemId));
}

void CEggTwisted::setUpdate(bool show, unsigned /*arg*/) {
    m_sky->setShow(show, 0);
    if (!show) return clear();

    // A draw of ten hides the detail button at y 70 before the buttons appear, so the share button
    // moves down into its place. Otherwise it stands above it at 155.
    m_shareButton->setPositionY(m_draw == Draw::Ten ? 70 : 155);
    // The delay is an action of the pop-up too, so hiding it within that second cancels the start.
    run(act::after(1, [this] {
        switch (m_draw) {
            case Draw::Single: return _callSingleEggEffect();
            case Draw::Four: return _callFourEggEffect();
            case Draw::Ten: return _callTenEggEffect();
        }
    }));
}

// Leaves m_results, m_draw and m_drawCurrency as they are, because the button handlers still read
// them after hiding the pop-up.
void CEggTwisted::clear() {
    stopAllActions();
    for (auto& pair : m_sparkles) {
        for (auto& sparkle : pair) {
            sparkle->stop();
            // The sparkles are used again for the next draw, so they come off the stars before the
            // stars are removed.
            sparkle->detachFromParent();
        }
    }
    // The featured cells are children of m_cells, so the list is emptied before they go.
    m_featured.clear();
    m_cells->removeAllChildren();
    m_bigStars->removeAllChildren();
    for (Node* node : std::initializer_list<Node*>{m_egg, m_rays, m_banner, m_buttons, m_patchButton}) {
        node->setVisible(false);
    }
    // A draw of ten hides this button by itself, apart from its group, so it has to be shown again
    // by itself.
    m_infoButton->setVisible(true);
    m_revealed = 0;
    m_skipAllowed = true;
}

// The presentation. Its timed steps are the pop-up's own actions, so that stopping those ends them all.

void CEggTwisted::_callSingleEggEffect() {
    playSound(MusicID::SingleSummon);
    hatch("effect_CK2", kStage);
    // The result appears about 0.42 seconds after the egg starts to move.
    run(act::after(5.0f / 12, [this] { _callEggToHeroIcon(0); }));
}

void CEggTwisted::_callTenEggEffect() {
    playSound(MusicID::TenSummons);
    // Ten results are revealed just as four are; the difference shows in their places and in what
    // follows the last one.
    _callFourEggEffect();
}

void CEggTwisted::_callFourEggEffect() {
    hatch("effect_CK7", kEggBeneathGrid);
    for (std::size_t index = 0; index < m_results.size(); ++index) {
        // The first result comes after 1 second and the others 0.1 seconds apart, so the tenth is
        // due at 1.9 seconds.
        run(act::after(1 + 0.1f * static_cast<float>(index), [this, index] { _callEggToHeroIcon(index); }));
    }
}

void CEggTwisted::hatch(std::string_view movement, Vec2 at) {
    m_egg->setPosition(at);
    showPlaying(m_egg, movement);
}

bool CEggTwisted::onTouchBegan(const Touch& /*touch*/) {
    // A draw of four cannot be skipped.
    if (!isVisibleInTree() || !m_skipAllowed || (m_draw != Draw::Single && m_draw != Draw::Ten)) return false;
    m_skipAllowed = false;
    // Cancels the reveals still due, which would otherwise show the same results twice. It must
    // come before the loop, whose last reveal may start new timed steps on the pop-up.
    stopAllActions();
    m_egg->setVisible(false);
    const std::size_t end = m_draw == Draw::Single ? 1 : m_results.size();
    // With three of ten results shown, this goes on from index 3 to 9 in one go. The last of them
    // starts the finish just as the timer would have done.
    for (std::size_t index = m_revealed; index < end; ++index) _createItemPicture(index);
    return false;
}

void CEggTwisted::_callEggToHeroIcon(std::size_t index) {
    if (index == kLastSkippableResult) m_skipAllowed = false;
    _createItemPicture(index);
}

void CEggTwisted::_createItemPicture(std::size_t index) {
    if (index >= m_results.size()) return;
    // Noted as a count, so it is also the index from which a skip goes on.
    m_revealed = index + 1;
    if (m_draw == Draw::Single) return presentAlone(m_results[index]);

    presentInGrid(index);
    // Just the last result leads on: ten go to the featured heroes, while four stay for 2 seconds
    // and then close.
    if (m_revealed < m_results.size()) return;
    if (m_draw == Draw::Ten) return _callFiveStarHeroEft();
    run(act::after(2, [this] { _callOver(); }));
}

// A fragment gives its own name and its quality as the number of stars, but the style of the stars
// comes from its hero. When the cell has no hero, the name stays empty and the count is 0, so the
// loop never reads a missing hero.
void CEggTwisted::presentAlone(const T_EggInfo& result) {
    m_skipAllowed = false;
    const T_HeroInfo* hero = addNode(m_cells, SummonCell::create(result, true), kStage)->hero();
    const T_ItemInfo* fragment =
        result.kind == EggContent::Item ? CStaticDB::Instance()->getItemInfo(result.id) : nullptr;
    m_name->setString(!hero ? "" : textOf(fragment ? fragment->name : hero->name));

    const int stars = std::min<int>(!hero      ? 0
                                    : fragment ? fragment->quality
                                               : hero->Star,
                                    SummonCell::kMostStars);
    for (int i = 0; i < stars; ++i) {
        Sprite* star = addPicture(m_bigStars, "", placeInRow(i, stars, 60, 830), {.scale = 1.5});
        setStarStyle(star, hero->starStyle);
        // A lone result needs just the first pair of sparkles.
        popIn(star, i, 0);
    }
    showPlaying(m_rays, "Js_Vector4");
    m_banner->setVisible(true);
    if (m_drawCurrency == DrawCurrency::Friendship) {
        showButtons("FriendShipIcon.png", "100");
    } else {
        showButtons("Icon_Diamonds.png", "280");
    }
}

void CEggTwisted::presentInGrid(std::size_t index) {
    const T_EggInfo& result = m_results[index];
    // Four results stand in one row at x 75, 200, 325 and 450. Ten fill two rows column by column:
    // index 4 lands at 325, 890 and index 5 right below it at 325, 750.
    const Vec2 at = m_draw == Draw::Four ? Vec2{75 + 125 * index, 890}
                                         : Vec2{75 + 125 * (index / 2), index % 2 == 0 ? 890 : 750};
    SummonCell* cell = addNode(m_cells, SummonCell::create(result, false), at);
    Sprite* picture = cell->picture();
    picture->setOpacity(0);
    picture->run(act::fadeIn(0.5f));

    // A featured hero gets no stars yet; they pop in once it has moved out of the grid. Fine
    // heroes beyond the limit are treated like the rest and show their stars at once.
    if (m_draw == Draw::Ten && isFineHero(result) && m_featured.size() < kMostFeatured) {
        m_featured.push_back(cell);
        const Vec2 middle = picture->getContentCenter();
        addParticles(picture, "Particle/FiveStartHeroPu_0.plist", middle, {.scale = 1.9, .z = -1});
        addParticles(picture, "Particle/FiveStartHeroPu_1.plist", middle);
    } else if (cell->hero()) {
        // A fragment shows the stars of its hero, as a hero does.
        for (int i = 0; i < std::min<int>(cell->hero()->Star, SummonCell::kMostStars); ++i) cell->addStar(i);
    }
}

// Moves the featured heroes out of the grid into a centred row, shrinking each picture while its
// cell travels. The stars start after the 0.3 seconds of the move.
void CEggTwisted::_callFiveStarHeroEft() {
    constexpr float kStepSeconds = 0.3f;
    m_skipAllowed = false;
    for (std::size_t place = 0; place < m_featured.size(); ++place) {
        SummonCell* cell = m_featured[place];
        cell->picture()->run(act::scaleTo(kStepSeconds, 0.6f));
        cell->run(act::sequence(act::moveTo(kStepSeconds, placeInRow(place, m_featured.size(), 200, 350)),
                                act::call([this, place] { _callTenHeroBGEft(place); })));
    }
    m_infoButton->setVisible(false);
    const auto offerMore = [this] { showButtons("Icon_Diamonds.png", "2680"); };
    if (m_featured.empty()) return offerMore();
    // Leaves time for the stars: a fifth one appears 0.3 + 4 x 0.5 = 2.3 seconds in, before the
    // buttons come up at 2.8.
    run(act::after(2.8f, offerMore));
}

void CEggTwisted::_callTenHeroBGEft(std::size_t place) {
    SummonCell* cell = m_featured[place];
    // The place in the row also picks the pair of sparkles, so heroes whose stars appear at the
    // same time do not take them from each other.
    for (int i = 0; i < std::min<int>(cell->hero()->Star, SummonCell::kMostStars); ++i)
        popIn(cell->addStar(i), i, place);
}

// Hides the star until its turn, half a second for each star before it: order 0 shows at once,
// order 3 after 1.5 seconds.
void CEggTwisted::popIn(Sprite* star, int order, std::size_t sparklePair) {
    star->setVisible(false);
    star->run(act::sequence(act::delay(0.5f * static_cast<float>(order)), act::show(),
                            act::call([this, star, sparklePair] { _callStarArmature(star, sparklePair); })));
}

void CEggTwisted::_callStarArmature(Sprite* star, std::size_t sparklePair) {
    playSound(MusicID::Sparkle);
    // The same pair travels along the row, attached to each star as it appears and started afresh
    // there.
    for (const auto& sparkle : m_sparkles[sparklePair])
        star->addChildAt(sparkle.get(), star->getContentCenter())->restart();
}

// A draw of four ends here without offering the buttons.
void CEggTwisted::_callOver() {
    setShow(false, 0);
    showMessage(kTeamIsReady, TipType::FirstBattle);
}

// The buttons

void CEggTwisted::showButtons(std::string_view currency, std::string_view price) {
    setPicture(m_currency, currency);
    m_price->setString(price);
    m_buttons->setVisible(true);
    _setShareBtnShow(true);
}

void CEggTwisted::_setShareBtnShow(bool show) {
    // Showing the button also depends on whether sharing is open to the player.
    m_shareButton->setVisible(show && player().isOpenAdShare());
}

void CEggTwisted::_callHeroInfo() {
    setShow(false, 0);
    auto* detail = menuScreen<CHeroInfo>();
    if (!detail || m_results.empty()) return;
    const T_EggInfo first = m_results.front();
    if (first.kind == EggContent::Hero) {
        detail->showHeroInfoByBaseId(first.id);
    } else if (isHeroFragment(first.id)) {
        detail->showHeroInfoByBaseId(heroOfFragment(first.id));
    }
}

void CEggTwisted::_onShareBtnClicked() const {
    auto* share = popup<CGameShare>();
    if (!share) return;
    if (m_results.size() == 1) {
        const T_EggInfo only = m_results.front();
        // The first fine hero in the order of the draw is taken, not the one with the most stars.
        // If there is none, sharing still opens, with no subject set here.
        share->setSubject(only.kind == EggContent::Hero ? uint16_t{only.id} : heroOfFragment(only.id));
    } else if (const auto finest = std::ranges::find_if(m_results, isFineHero); finest != m_results.end()) {
        share->setSubject(finest->id);
    }
    popups().openShare(ShareKind::SummonedHero);
}

void CEggTwisted::_callContinue() {
    setShow(false, 0);
    // The currency matters for a single draw alone; any other draw is repeated as ten.
    const EggKind single = m_drawCurrency == DrawCurrency::Friendship ? EggKind::Friendship : EggKind::Single;
    if (auto* shop = menuScreen<CShopMain>())
        shop->sentTwisted(m_draw == Draw::Single ? single : EggKind::Ten);
}

void CEggTwisted::_onpatchBtnClicked() const {
    playClick();
}
