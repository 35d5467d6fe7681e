/*
 * Shows a reward as a picture and a name. The source and type byte are first decoded to a
 * RewardType; heroes and items then go to their own picture functions and tables, and everything
 * else is looked up in a small table of currencies. SetRewardIconInfo joins these steps and also
 * sets the scale and the fragment mark.
 */
#include "ui/pictures/RewardPictures.h"

#include "data/tables/CStaticDB.h"
#include "data/tables/CommonTexts.h"
#include "ui/pictures/HeroPictures.h"
#include "ui/pictures/ItemPictures.h"
#include "ui/pictures/SpriteFrames.h"
#include "ui/widgets/CJXLabelFont.h"

namespace {

/// The reward picture rule draws a hero, or a fragment with its mark, at 0.9 wherever it stands.
constexpr float kHeroIconScale = 0.9f;

// Ties a currency to its picture and name. The default values stand for a type that is no
// currency.
struct Currency {
    RewardType type{};
    std::string_view picture;
    TextId name{};
};

// A currency missing here gets neither picture nor name, so a new one must be added to this table.
constexpr std::array kCurrencies{
    Currency{RewardType::Gold, "Icon_Golds.png", texts::kGold},
    Currency{RewardType::Diamonds, "Icon_Diamonds.png", texts::kDiamonds},
    Currency{RewardType::FriendshipPoints, "FriendShipIcon.png", texts::kFriendshipPoints},
    Currency{RewardType::Stamina, "Icons_Stamina.png", texts::kStamina},
    Currency{RewardType::SoulStones, "MonsterSoulStone.png", texts::kSoulStones},
    Currency{RewardType::GodJade, "godjade.png", texts::kGodJade},
};

/// Empty for what is no currency.
Currency currencyOf(RewardType type) {
    for (const Currency& currency : kCurrencies) {
        if (currency.type == type) return currency;
    }
    return {};
}

// Decides only whether the source wants a mark; that the item is a fragment is checked by the
// caller. ShopExchange goes by its type byte, and General marks a fragment only when its name is
// shown as well.
bool marksFragments(RewardSource source, RewardCode type, bool isNamed) {
    switch (source) {
        case RewardSource::ShopExchange: return type.byte == kExchangedFragment;
        case RewardSource::General: return isNamed;
        case RewardSource::Fusion: return false;
        default: return true;
    }
}

// Lets heroes and items share the check for an unknown id, which gives no name instead of reading
// a null row.
template <class Row>
TextId nameOf(const Row* row) {
    return row ? row->name : TextId::None;
}

}  // namespace

std::string_view currencyPicture(RewardType type) {
    return currencyOf(type).picture;
}

TextId rewardName(RewardType type, uint16_t id) {
    if (type == RewardType::Hero) return nameOf(CStaticDB::Instance()->getHeroInfo(id));
    if (type == RewardType::Item) return nameOf(CStaticDB::Instance()->getItemInfo(id));
    return currencyOf(type).name;
}

void setRewardPicture(Sprite* icon, RewardType type, uint16_t id) {
    if (type == RewardType::Hero) {
        SetHeroIcon(icon, id);
    } else if (type == RewardType::Item) {
        SetItemIcon(icon, id);
    } else {
        // A type that is no currency yields an empty name, for which no frame is found, so the
        // icon keeps its old picture.
        setPicture(icon, currencyPicture(type));
    }
}

void SetRewardIconInfo(RewardSource source, Sprite* icon, CJXLabelFont* label, RewardCode type, uint16_t id) {
    if (!icon) return;
    const RewardType reward = rewardTypeOf(source, type);
    // The order matters: the type is tested before the id is looked up as an item, since a hero's
    // id could also be that of an item. The presence of a label serves as isNamed.
    const bool marked =
        reward == RewardType::Item && isHeroFragment(id) && marksFragments(source, type, label != nullptr);

    setRewardPicture(icon, reward, id);
    // Set on each call, so that an icon reused after a hero returns from 0.9 to 1. A fragment that
    // its source does not mark is drawn at 1 too.
    icon->setScale(marked || reward == RewardType::Hero ? kHeroIconScale : 1);
    // An icon may lack the mark child; where there is one, it is hidden as well as shown, so no
    // mark is left over from an earlier reward.
    if (Node* mark = icon->getChildByTag(kFragmentMarkTag)) mark->setVisible(marked);
    // With no name found, the label keeps its old text.
    if (const TextId name = rewardName(reward, id); label && name != TextId::None) label->setString(name);
}
