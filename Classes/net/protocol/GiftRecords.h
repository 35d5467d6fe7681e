#pragma once

#include "data/tables/rows/Reward.h"
#include "net/protocol/Message.h"

// Signing in, the newcomer gift's claims, the questionnaire and gift codes.

using MSG_REQUEST_MONSIGNING = SequencedRequest<MsgId::RequestMonSigning>;

struct [[gnu::packed]] MSG_RESP_MONSIGNING : Response<MsgId::RespMonSigning> {
    // The other way round from most answers.
    static constexpr uint8_t kSigned = 0;
    static constexpr uint8_t kRefused = 1;

    uint8_t result = kSigned;
    RewardType rewardType = RewardType::None;
    uint16_t rewardId = 0;
    int32_t amount = 0;
};
static_assert(sizeof(MSG_RESP_MONSIGNING) == 12);

template <MsgId Id>
struct [[gnu::packed]] NewcomerGiftRequest : SequencedRequest<Id> {
    uint8_t day = 0;  // from 1
};
using MSG_REQUEST_NEW_PLAYER_GIFT_LOGIN = NewcomerGiftRequest<MsgId::RequestNewPlayerGiftLogin>;
using MSG_REQUEST_NEW_PLAYER_GIFT_REPLACEMENT = NewcomerGiftRequest<MsgId::RequestNewPlayerGiftReplacement>;
static_assert(sizeof(MSG_REQUEST_NEW_PLAYER_GIFT_LOGIN) == 9);

using MSG_RESP_NEW_PLAYER_GIFT_LOGIN = ResultResponse<MsgId::RespNewPlayerGiftLogin>;
using MSG_RESP_NEW_PLAYER_GIFT_REPLACEMENT = ResultResponse<MsgId::RespNewPlayerGiftReplacement>;

struct [[gnu::packed]] MSG_REQUEST_UPLOAD_QUESTIONAIRE : SequencedRequest<MsgId::RequestUploadQuestionaire> {
    static constexpr std::size_t kMaxQuestions = 20;

    uint8_t questionCount = 0;
    WireArray<uint8_t, kMaxQuestions> answerCounts;
    WireArray<FixedText<16>, kMaxQuestions> answers;  // a letter each, 'A' for the first

    /// Ids count from 1; one that has no place in the record is left out.
    void setAnswers(std::size_t questionId, std::string_view letters) {
        if (questionId < 1 || questionId > kMaxQuestions) return;
        answers[questionId - 1] = letters;
        answerCounts[questionId - 1] = static_cast<uint8_t>(answers[questionId - 1].view().size());
    }
};
static_assert(sizeof(MSG_REQUEST_UPLOAD_QUESTIONAIRE) == 349);

enum class QuestionnaireResult : uint8_t { Accepted = 1, Refused = 2 };

struct [[gnu::packed]] MSG_RESP_UPLOAD_QUESTIONAIRE : Response<MsgId::RespUploadQuestionaire> {
    QuestionnaireResult result{};
};

struct [[gnu::packed]] MSG_REQUEST_USE_EXCHANGECODE : SequencedRequest<MsgId::RequestUseExchangeCode> {
    FixedText<64> code;
    FixedText<64> channel;
    uint8_t platform = 0;
};
static_assert(sizeof(MSG_REQUEST_USE_EXCHANGECODE) == 137);

enum class GiftCodeStatus : uint8_t {
    Failed = 0,
    Redeemed = 1,
    Unknown = 2,
    Expired = 3,
    Used = 4,
    GiftAlreadyHad = 5,
    RedeemedWithRemark = 6,
    NotYetValid = 7,
    WrongChannel = 8,
    WrongPlatform = 9,
};

struct [[gnu::packed]] MSG_RESP_USE_EXCHANGECODE : Response<MsgId::RespUseExchangeCode> {
    static constexpr std::size_t kTextOffset = 5;

    GiftCodeStatus status{};
    FixedText<kMaxMessageSize - kTextOffset> rewardText;  // "type,amount,id;type,amount,id"

    std::size_t wireSize() const { return kTextOffset + rewardText.view().size() + 1; }
};
