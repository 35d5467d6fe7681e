// The answers about the hero collection as a whole: selling, slots, composing and the junior formation.

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/CommonTexts.h"
#include "framework/overlay/WaitId.h"
#include "heroes/formation/CHeroMenu.h"
#include "heroes/list/CHeroList.h"
#include "home/CMainMenu.h"
#include "net/NetWorker.h"
#include "net/Requests.h"
#include "net/protocol/FormationRecords.h"
#include "shop/bag/CItemPatch.h"
#include "shop/bag/ItemMain.h"
#include "ui/dialogs/CCommonReward.h"
#include "ui/kit/Feedback.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kFormationNotSwitched{40139};
constexpr TextId kFormationSwitched{40140};

// The reward's kind comes from the fragment's own item record. If the table lacks the fragment, no
// reward is shown, but the hero list is refreshed all the same.
void showComposedHero(uint16_t fragmentId) {
    if (const T_ItemInfo* fragment = CStaticDB::Instance()->getItemInfo(fragmentId)) {
        showReward(RewardSource::Fusion, texts::kExchangedTitle, codeOf(fragment->kind), 1, fragmentId);
    }
    if (auto* list = existingScreen<CHeroList>()) {
        list->deleteHeroPatchCell();
        list->refreshHeroPatchView();
    }
}

// Here the recipe names the product, so kind, count and id come from it and not from the fragment.
void showComposedItem(const T_FusionInfo& recipe) {
    showReward(RewardSource::Fusion, texts::kExchangedTitle, codeOf(recipe.productKind), recipe.productCount,
               recipe.productId);
    const auto* bag = existingScreen<ItemMain>();
    if (CItemPatch* fragments = bag ? bag->getItemPatch() : nullptr) fragments->refreshItemPatchView();
}

}  // namespace

void NetWorker::_msg_Function_RespSellHero(MessageView message) {
    player().sellHero(decode<MSG_RESP_SELL_HERO>(message));
}

void NetWorker::_msg_Function_RespUnlockHeroGrid(MessageView message) {
    player().addHeroGrid(decode<MSG_RESP_UNLOCK_HEROGRID>(message));
}

// A fragment id of 0 means that composing failed. Otherwise the recipe decides what is shown; an
// id without a recipe, or a product that is neither hero nor item, shows nothing. The wait ends in
// each case.
void NetWorker::_msg_Function_Fusion(MessageView message) {
    const uint16_t fragmentId = decode<MSG_RESP_FUSION>(message).fragmentId;
    if (fragmentId == 0) {
        showMessage(texts::kComposeFailed);
    } else if (const T_FusionInfo* recipe = CStaticDB::Instance()->getFusionInfo(fragmentId)) {
        if (recipe->productKind == FusionProduct::Hero) showComposedHero(fragmentId);
        if (recipe->productKind == FusionProduct::Item) showComposedItem(*recipe);
    }
    endWait();
}

void NetWorker::_msg_Function_RespCurHeroFormation(MessageView message) {
    // One field carries both result and value: kRefused stands for a refusal, and other values are
    // the formation now in use. It must be tested before it is stored, or a refusal would be kept
    // as an index.
    const uint8_t index = decode<MSG_RESP_CUR_HERO_FORMATION>(message).index;
    const bool switched = index != MSG_RESP_CUR_HERO_FORMATION::kRefused;
    if (switched) player().setCurHeroFormation(index);
    showMessage(switched ? kFormationSwitched : kFormationNotSwitched);
    // Ends the wait named Formation, whereas the other handlers here call endWait() without a
    // name.
    endWait(WaitId::Formation);
}

void NetWorker::_msg_Function_Fetter_Formation(MessageView message) {
    // Settled before the answer is read, so a refusal also uses up its request. The hero ids come
    // from the request; without one nothing is stored.
    const auto asked = answered<MSG_REQUEST_EXTRA_JUNIOR_FORMATION>();
    if (asked && decode<MSG_RESP_EXTRA_JUNIOR_FORMATION>(message).granted()) {
        // Stored as formation 0's, as the request was made from them.
        for (std::size_t slot = 0; slot < kJuniorSlots; ++slot)
            player().setJuniorFormaiton(0, slot, asked->onlyIds[slot]);
        // Told after the loop, when all junior slots hold their new ids.
        if (auto* formation = existingScreen<CHeroMenu>()) formation->respExtraJuniorFormation();
    }
    endWait();
}
