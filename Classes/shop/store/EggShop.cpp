/*
 * Lays out three eggs and turns a tap on one into a draw request. The request is sent only after
 * summon has checked for a draw in flight, the price and the free hero slots. m_freeDrawReady ties
 * the display to the rules: showFreeDrawIn sets it with the countdown, and summon and requirePrice
 * read it to decide whether the single diamond egg costs anything. The counts of friendship points
 * and draws are read from the player's model whenever they are shown.
 */
#include "shop/store/EggShop.h"

#include "data/player/CPlayer.h"
#include "framework/config/CGameXML.h"
#include "framework/util/TimeUtil.h"
#include "net/Requests.h"
#include "net/protocol/ShopRecords.h"
#include "ui/Kit.h"
#include "ui/dialogs/TipActions.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kFreeIn{40345};
constexpr TextId kFreeNow{40260};
constexpr TextId kNotEnoughFriendship{40083};

constexpr Vec2 kFriendshipEggAt{165, 640};
constexpr Vec2 kDiamondEggAt{467, 640};
constexpr Vec2 kTenEggsAt{320, 425};
constexpr float kAppearSeconds = 0.5f;
/// The ten eggs' price label's tag within its egg.
constexpr int kTenPriceTag = 1;

// Only the single diamond egg can be free. With the free draw ready it asks for one egg in the
// currency Free, while ten eggs go for diamonds even then.
MSG_REQUEST_RANDOM requestFor(EggKind kind, bool freeDrawReady) {
    if (kind == EggKind::Friendship) return {{}, DrawCurrency::Friendship, 1};
    if (kind == EggKind::Ten) return {{}, DrawCurrency::Diamonds, 10};
    return {{}, freeDrawReady ? DrawCurrency::Free : DrawCurrency::Diamonds, 1};
}

// All the eggs of a draw need a slot: with 45 heroes and 50 slots a single egg passes, but ten
// make 55 and are refused. The player is then offered more slots, if any can still be bought, or
// just told.
bool requireHeroSlots(size_t eggs) {
    if (player().getHeroInfoNums() + eggs <= player().getHeroGrids()) return true;
    if (canBuyHeroSlots()) {
        offerHeroSlots(textOf(texts::kHeroSlotsFull));
    } else {
        showMessage(texts::kHeroSlotsFull);
    }
    return false;
}

void fadeInAt(CJXButton* egg, Vec2 start) {
    egg->setPosition(start);
    egg->setOpacity(0);
    egg->runChildAction(act::fadeIn(kAppearSeconds));
}

}  // namespace

bool EggShop::init() {
    // The face comes first, because the two calls after it write into labels that it makes.
    _createEggFace(addCenterLayer(this, kPinCenter, {320, 454}));
    showDrawsUntilGuaranteed();
    showFriendshipPoints();
    return true;
}

// The prices on the eggs are fixed texts; "game.xml" has to agree with them.
void EggShop::_createEggFace(Node* face) {
    m_friendshipEgg = addEgg(face, "Skin/egg_Friend.png", kFriendshipEggAt, EggKind::Friendship);
    addLabel(m_friendshipEgg, FontStyle::Number24, "100", {14, -56});
    m_friendshipPoints = addLabel(m_friendshipEgg, FontStyle::Number24, "99999", {160, -97},
                                  {.box = {300, 50}, .maxWidth = 110});

    m_diamondEgg = addEgg(face, "Skin/egg_Diamond.png", kDiamondEggAt, EggKind::Single);
    addLabel(m_diamondEgg, FontStyle::Number26, "280", {14, -56});
    buildFreeDrawTitle(face);

    constexpr Vec2 kBannerAt{0, -168};
    m_tenEggs = addEgg(face, "egg_DiamondTen.png", kTenEggsAt, EggKind::Ten);
    m_tenPrice = addLabel(m_tenEggs, FontStyle::Number25, "2680", {164, -36}, {.tag = kTenPriceTag});
    // Both banners lie at the same place on the egg, and showDrawsUntilGuaranteed shows exactly
    // one of them.
    m_drawsLeftBanner = addPicture(m_tenEggs, "remainEgg.png", kBannerAt);
    m_drawsLeft = addLabel(m_drawsLeftBanner, FontStyle::Number22, "", {232, 46});
    m_guaranteedBanner = addPicture(m_tenEggs, "shallbeEgg.png", kBannerAt);
}

CJXButton* EggShop::addEgg(Node* face, std::string_view picture, Vec2 at, EggKind kind) {
    return addButton(face, picture, at,
                     {.event = TouchEvent::Click,
                      .onClick = [this, kind] { _OnShopEggClick(kind); },
                      .tag = codeOf(kind)});
}

void EggShop::buildFreeDrawTitle(Node* face) {
    // The title hangs on the face and not on the egg, so it does not move with the egg. That is
    // why _callEggSceneAppearAct hides it until the egg has landed.
    m_freeDrawTitle = addGroup(face, kDiamondEggAt + Vec2{0, -97});
    addPicture(m_freeDrawTitle, "egg_titleBG.png", {});
    m_freeNow = addLabel(m_freeDrawTitle, FontStyle::Text20, kFreeNow, {});
    m_waiting = addGroup(m_freeDrawTitle, {}, {.hidden = true});
    // The caption ends at -14 and the time starts at -6, so the gap between them stays the same
    // however long either text is.
    addLabel(m_waiting, FontStyle::Text20, kFreeIn, {-14, 0}, {.anchor = anchors::kRight});
    m_countDown = addLabel(m_waiting, FontStyle::Number20, "", {-6, 0}, {.anchor = anchors::kLeft});
}

void EggShop::showFreeDrawIn(int64_t seconds) {
    m_freeDrawReady = seconds <= 0;
    m_freeNow->setVisible(m_freeDrawReady);
    m_waiting->setVisible(!m_freeDrawReady);
    m_countDown->setString(GetDisplayTime_Hour(static_cast<int>(seconds)));
}

// The guaranteed draw counts too: 1 is the next one.
void EggShop::showDrawsUntilGuaranteed() {
    // With 1 left the next draw is the guaranteed one and its banner shows. With 5 left the other
    // banner shows 4, the draws that come before it.
    const int draws = player().shop().drawsUntilGuaranteed;
    const bool nextIsGuaranteed = draws <= 1;
    m_guaranteedBanner->setVisible(nextIsGuaranteed);
    m_drawsLeftBanner->setVisible(!nextIsGuaranteed);
    m_drawsLeft->setString(draws - 1);
}

void EggShop::showFriendshipPoints() {
    m_friendshipPoints->setString(player().getFriendShip());
}

void EggShop::_OnShopEggClick(EggKind kind) {
    popups().noticeGuideContinue();
    summon(kind);
}

void EggShop::summon(EggKind kind) {
    if (waitsForLike<MSG_REQUEST_RANDOM>()) return;  // its answer names neither eggs nor currency
    // Built before the checks, since its egg count tells how many slots are needed. The price is
    // checked first, so a player who lacks both money and slots hears only about the price.
    const MSG_REQUEST_RANDOM request = requestFor(kind, m_freeDrawReady);
    if (!requirePrice(kind) || !requireHeroSlots(request.eggCount)) return;
    sendAndWait(request);
}

bool EggShop::requirePrice(EggKind kind) const {
    const CGameXML::DiamondPrices& diamonds = gameConfig().diamondPrices();
    switch (kind) {
        // A ready free draw skips the diamond check, in step with requestFor, which then asks for
        // the currency Free.
        case EggKind::Single: return m_freeDrawReady || requireDiamonds(diamonds.heroCreateOnce);
        case EggKind::Ten: return requireDiamonds(diamonds.heroCreateMul);
        case EggKind::Friendship:
            if (player().getFriendShip() >= gameConfig().friendshipPrices().heroCreateOnce) return true;
            showMessage(kNotEnoughFriendship);
            return false;
    }
    // Reached only with a value that is none of the three kinds, as each case above returns.
    showMessage(texts::kOfferRecharge, TipType::GoRecharge);
    return false;
}

void EggShop::_callEggSceneAppearAct() {
    const auto springTo = [](Vec2 place) {
        return act::easeElasticInOut(act::moveTo(kAppearSeconds, place));
    };

    // The friendship egg comes in from the left, the diamond egg from the right, and the ten eggs
    // sink 15 units into place. Each ends at the constant that _createEggFace used, so the layout
    // is the same with or without the flight.
    fadeInAt(m_friendshipEgg, {-200, kFriendshipEggAt.y});
    m_friendshipEgg->run(springTo(kFriendshipEggAt));

    m_freeDrawTitle->setVisible(false);
    fadeInAt(m_diamondEgg, {800, kDiamondEggAt.y});
    m_diamondEgg->run(
        act::sequence(springTo(kDiamondEggAt), act::call([this] { m_freeDrawTitle->setVisible(true); })));

    fadeInAt(m_tenEggs, {kTenEggsAt.x, 440});
    m_tenEggs->run(act::moveTo(kAppearSeconds, kTenEggsAt));
    m_tenPrice->setOpacity(0);
    m_tenPrice->runChildAction(act::fadeIn(kAppearSeconds));
}
