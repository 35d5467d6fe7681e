/*
 * Shows either the player's own farm or a friend's on one set of field views, chosen by whether
 * m_visitedUser is set. Touches on the fields send requests through the farm manager, and the
 * answer methods then redraw from the manager's stored records, so those must be updated first. A
 * one-second timer counts down the crops of the farm in view. Time that the own farm spends out of
 * view is noted by leaveOwnFarm() and made up in one step by _refreshFarm().
 */
#include "adventure/farming/FarmMain.h"

#include "adventure/farming/FarmField.h"
#include "adventure/farming/FarmFriendPanel.h"
#include "adventure/farming/FarmWarehouse.h"
#include "data/Lookup.h"
#include "data/managers/CFarmManager.h"
#include "data/managers/CFriendsManager.h"
#include "framework/overlay/CStateCenter.h"
#include "framework/util/TimeUtil.h"
#include "home/CMainMenu.h"
#include "net/Requests.h"
#include "net/protocol/FarmRecords.h"
#include "ui/Kit.h"

namespace {

constexpr float kMeadowHeight = 710;
constexpr size_t kFieldsOnOneScreen = 6;
constexpr float kWidthPerField = 110;
constexpr Vec2 kChargedTreeAt{550, 765};
constexpr Vec2 kChargedTreeAsideAt{360, 765};
constexpr std::string_view kGrowthTimer = "growth";
constexpr int kTopLayerZ = 5;  // over the meadow and the friends' panel

CFarmManager& farm() {
    return *CFarmManager::Instance();
}

/// By how much a meadow of so many fields is wider than the screen.
float widthBeyondScreen(size_t fieldCount) {
    // The larger count is taken before subtracting because size_t would wrap below zero: 4 fields
    // give 0, 8 give 2 * 110 = 220.
    return kWidthPerField * static_cast<float>(std::max(fieldCount, kFieldsOnOneScreen) - kFieldsOnOneScreen);
}

void setFarmTitle(int64_t ownerId) {
    if (CMainMenu* menu = mainMenu()) menu->SetFarmTitle(ownerId);
}

}  // namespace

// ---- Building

bool FarmMain::init() {
    if (!MenuScreen::init()) return false;
    _createFarmInfo();
    return true;
}

void FarmMain::_createFarmInfo() {
    constexpr std::string_view kCloud = "Farm/FarmCloud.png";
    addPicture(this, "Farm/BG.jpg", {320, 640}, {.pin = kPinBottom, .scale = 1.25, .z = -2});
    m_clouds = {addPicture(this, kCloud, {-100, 280}, {.opacity = 200, .z = -2}),
                addPicture(this, kCloud, {300, 280}, {.opacity = 200, .scale = 1.5, .z = -2}),
                addPicture(this, kCloud, {700, 280}, {.flipX = true, .opacity = 200, .z = -2})};
    addShield(this, 90);
    buildMeadow();
    m_friends = addChild(FarmFriendPanel::create([this] { _onFriendBtnClicked(); }));
    buildTopLayer();
}

void FarmMain::buildMeadow() {
    const Size view{640 + GetAdaptiveAddWide(), 960 + GetAdaptiveAddHeight()};
    m_meadow = addNode(this, ScrollView::create(view, ScrollView::Direction::Horizontal), {0, -50});
    m_meadow->setContainerSize({view.width, kMeadowHeight});

    for (uint16_t id = 1; id <= m_fields.size(); ++id) {
        FarmField* field = FarmField::create(FarmField::Actions{
            .onTap = [this, id] { _onFarmFiledBtnClicked(id); },
            .onSow = [this, id] { _onPlatingGloveBtnClicked(id); },
            .onSpeedUp = [id] { farm().RequestCropSpeedUp(id); },
            .onHarvest = [this, id](Vec2 touchAt) { _onHarvestGlovesBtnClicked(id, touchAt); }});

        // Odd ids form the back row and even ones the front: id 1 stands at (80, 500), id 2 at
        // (140, 300), id 3 at (300, 500).
        const auto step = static_cast<float>(id - 1);
        const bool inFront = id % 2 == 0;
        m_fields[id - 1] = addNode(m_meadow->getContainer(), field,
                                   inFront ? Vec2{20 + 120 * step, 300} : Vec2{80 + 110 * step, 500},
                                   {.hidden = true, .scale = inFront ? 1.1 : 1, .tag = id, .z = inFront});
    }
}

void FarmMain::buildTopLayer() {
    Node* layer = addCenterLayer(this, kPinTop);
    layer->setZOrder(kTopLayerZ);
    m_chargedTree =
        addButton(layer, "Farm/chargedTree.png", kChargedTreeAt, {.onClick = [] { /* it only clicks */ }});
    m_warehouseButton = addButton(layer, "Farm/FarmWareHouse.png", {73, 760},
                                  {.onClick = [this] { _onWareHouseBtnClicked(); }, .silent = true});
    m_backToOwnFarm = addButton(layer, "btn_return.png", {73, 760},
                                {.hidden = true, .onClick = [this] { _refreshFarm(); }, .silent = true});
    m_warehouse =
        addNode(layer, FarmWarehouse::create([this](uint16_t seedId) { _onSeedsBtnClicked(seedId); }), {},
                {.hidden = true});
}

// ---- Showing

void FarmMain::setUpdate(bool show, unsigned /*arg*/) {
    if (!show) {
        if (!m_firstShowPending) leaveOwnFarm();
        return unscheduleAll();
    }

    setShowAction(true);
    // The first show asks for the data, and the fields stay hidden until InitOwnFarmInterFace()
    // lays them out. Later shows reuse the stored records and return to the own farm, even if a
    // friend's was open.
    if (std::exchange(m_firstShowPending, false)) {
        CFriendsManager::Instance()->RequestFarmFriendsInfo();
        farm().RequestFarmInfo();
        farm().RequestFarmLVLInfo();
    } else {
        _refreshFarm();
        m_friends->reset();
        m_chargedTree->setPosition(kChargedTreeAt);
    }
    RefreshWareHouse(false);
    schedule(kGrowthTimer, 1, [this] { refreshCropsTime(); });
    scheduleUpdate();
}

void FarmMain::update(float seconds) {
    constexpr float kCloudSpeed = 20;
    for (Sprite* cloud : m_clouds) {
        const float x = cloud->getPositionX();
        cloud->setPositionX((x >= 1300 ? -600 : x) + kCloudSpeed * seconds);
    }
}

const std::map<uint16_t, MSG_FARM_DB>& FarmMain::shownFields() const {
    return isOwnFarm() ? farm().GetFarmInfo() : farm().GetFriendFarmInfo();
}

FarmField* FarmMain::fieldView(uint16_t fieldId) const {
    return fieldId >= 1 && fieldId <= m_fields.size() ? m_fields[fieldId - 1] : nullptr;
}

void FarmMain::leaveOwnFarm() {
    // An earlier time is kept: going from one friend to another, or hiding the screen during a
    // visit, must not shorten the absence.
    if (!m_ownFarmLeftAt) m_ownFarmLeftAt = GetCurTime();
}

void FarmMain::_refreshFarm() {
    setFarmTitle(0);
    // This comes before the layout, since shownFields() and isOwnFarm() both go by it.
    m_visitedUser.reset();
    // Taking the time out as it is read keeps one absence from being counted twice: left at 1000
    // and back at 1090, the crops age by 90 once.
    if (const auto leftAt = std::exchange(m_ownFarmLeftAt, std::nullopt))
        farm().ageOwnCrops(GetCurTime() - *leftAt);
    layOutOwnFields(shownFields().size() > kFieldsOnOneScreen ? widthBeyondScreen(kMaxFarmFields) : 0);
}

void FarmMain::layOutOwnFields(float extraWidth) {
    m_meadow->setContainerSize({m_meadow->getViewSize().width + extraWidth, kMeadowHeight});
    // Up to six fields show six places; a seventh opens all kMaxFarmFields, and those without a
    // record stay locked.
    layOutFields(shownFields().size() > kFieldsOnOneScreen ? kMaxFarmFields : kFieldsOnOneScreen);
}

void FarmMain::layOutFields(size_t visibleCount) {
    for (size_t index = 0; FarmField * field : m_fields) {
        field->setVisible(index++ < visibleCount);
        // Each view is cleared first, so that a field without a record in this farm does not keep
        // the crop of the farm shown before.
        field->showLocked();
    }
    for (const auto& [id, field] : shownFields()) refreshField(id);

    m_warehouse->setVisible(false);
    m_warehouseButton->setVisible(isOwnFarm());
    m_backToOwnFarm->setVisible(!isOwnFarm());
}

void FarmMain::refreshField(uint16_t fieldId) {
    const MSG_FARM_DB* field = findIn(shownFields(), fieldId);
    FarmField* view = fieldView(fieldId);
    if (field && view) view->show(*field, cropPicture(field->cropId), isOwnFarm());
}

/// An unknown crop is asked for, and has picture 0 meanwhile. It is known once its answer has come: one that
/// never comes leaves the crop to be asked for again when its request is let go.
uint16_t FarmMain::cropPicture(uint16_t cropId) {
    if (farm().isHaveInfo(cropId)) return farm().GetFiledCropInfo().at(cropId).pictureId;
    const auto isForThisCrop = [cropId](const MSG_REQUEST_FARM_CROP_INFO& asked) {
        return asked.cropId == cropId;
    };
    // The timer comes through here every second, so without the check for a request under way the
    // same crop would be asked for again each time. Id 0 is a bare field and has nothing to ask
    // for.
    if (cropId != 0 && !inFlight<MSG_REQUEST_FARM_CROP_INFO>(isForThisCrop))
        farm().RequestFarmCropsInfo(cropId);
    return 0;
}

void FarmMain::refreshCropsTime() {
    if (isOwnFarm()) {
        // Only the farm in view is counted here. Ageing the own crops during a visit as well would
        // count that time again on the return.
        farm().ageOwnCrops(1);
    } else {
        farm().ageFriendCrops(1);
    }
    for (const auto& [id, field] : shownFields()) refreshField(id);
}

void FarmMain::RefreshWareHouse(bool rebuild) {
    m_warehouse->refresh(rebuild);
}

void FarmMain::showPlantingGloves(bool show) {
    // It walks the own farm's records, not the shown ones, for that is where seeds are sown. A
    // field with a crop has its glove hidden even when show is true.
    for (const auto& [id, field] : farm().GetFarmInfo()) {
        if (FarmField* view = fieldView(id)) view->showPlantingGlove(show && field.cropId == 0);
    }
}

// ---- Answers

void FarmMain::InitOwnFarmInterFace(const MSG_RESP_FARM_INFO& answer) {
    // During a visit the answer changes nothing on the screen; _refreshFarm() reads the stored
    // records later.
    if (isOwnFarm()) layOutOwnFields(widthBeyondScreen(answer.fields().size()));
}

void FarmMain::RefreshFiledCrop(const MSG_RESP_FARM_FIELD_SOW& answer) {
    refreshField(answer.fieldId);
    RefreshWareHouse(false);
}

void FarmMain::RefreshFiledHarvest(const MSG_RESP_FARM_FIELD_HARVEST& answer) {
    // The answer is matched by field to the touch that asked for it, since another field may have
    // been tapped meanwhile.
    const Vec2 touchedAt = valueIn(m_harvestTouches, uint16_t{answer.fieldId});
    const auto showYield = [&](TextId name, Rgb color) {
        overlay().setFloatingScreenTip(formatString("%s%d", textOf(name), int32_t{answer.amount}), touchedAt,
                                       color);
    };
    if (answer.rewardType == RewardType::SoulStones) showYield(texts::kSoulStones, {255, 255, 241});
    if (answer.rewardType == RewardType::Gold) showYield(texts::kGold, {249, 184, 75});
    refreshField(answer.fieldId);
}

void FarmMain::RefreshPlantingCrop(uint16_t cropId) {
    // Several fields can hold the same crop, so each of them is redrawn, not just the first one
    // found.
    for (const auto& [id, field] : shownFields()) {
        if (field.cropId == cropId) refreshField(id);
    }
}

void FarmMain::RefreshCropSpeedUp(uint16_t fieldId) {
    refreshField(fieldId);
}

void FarmMain::RefreshFarmInterFace(const MSG_RESP_FARM_VISIT_INFO& answer) {
    // The absence starts with the answer, not with the request, because the own crops were still
    // being counted down until now.
    leaveOwnFarm();
    m_visitedUser = int64_t{answer.ownerId};
    setFarmTitle(answer.ownerId);
    layOutFields(answer.fields().size());
}

void FarmMain::RefreshFiledSteal(const MSG_RESP_FARM_VISIT_STEAL& answer) {
    refreshField(answer.fieldId);
}

void FarmMain::RefreshAddFiled(uint16_t index) {
    if (index >= m_fields.size()) return;
    m_fields[index]->setVisible(true);
    m_meadow->setContainerSize({640, m_meadow->getContainerSize().height + 100});
}

// ---- Touches

void FarmMain::_onFarmFiledBtnClicked(uint16_t fieldId) {
    const MSG_FARM_DB* field = findIn(shownFields(), fieldId);
    // A locked place has no record and a sown one has a crop, so neither opens the seeds.
    if (isOwnFarm() && field && field->cropId == 0) m_warehouse->setVisible(true);
}

void FarmMain::_onSeedsBtnClicked(uint16_t seedId) {
    // The seed is kept until a planting glove is tapped, which sends it with that field's id.
    m_selectedSeed = seedId;
    showPlantingGloves(true);
}

void FarmMain::_onPlatingGloveBtnClicked(uint16_t fieldId) {
    showPlantingGloves(false);
    farm().RequestFarmSow(fieldId, m_selectedSeed);
}

void FarmMain::_onHarvestGlovesBtnClicked(uint16_t fieldId, Vec2 touchAt) {
    m_harvestTouches[fieldId] = touchAt;
    if (m_visitedUser) {
        farm().RequestFarmVisitSteal(fieldId, *m_visitedUser);
    } else {
        farm().RequestFarmFiledHarvest(fieldId);
    }
}

void FarmMain::_onWareHouseBtnClicked() {
    m_warehouse->setVisible(!m_warehouse->isVisible());
    // The gloves belong to a sowing begun in this panel, so they go when it closes.
    if (!m_warehouse->isVisible()) showPlantingGloves(false);
    RefreshWareHouse(false);
}

void FarmMain::_onFriendBtnClicked() {
    m_warehouse->setVisible(false);
    m_friends->slide(!m_friends->isOpen());
    m_chargedTree->stopAllActions();
    // slide() has already switched the state, so isOpen() tells where the tree must go: aside to x
    // 360 when open, back to 550 when closed.
    m_chargedTree->run(act::moveTo(0.18f, m_friends->isOpen() ? kChargedTreeAsideAt : kChargedTreeAt));
}

// The own farm stays until the answer comes, for the friend may have none.
void FarmMain::_onFriendCellBtnClicked(int64_t userId) {
    farm().RequestFarmVisitInfo(userId);
}
