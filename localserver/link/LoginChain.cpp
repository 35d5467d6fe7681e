/*
 * Builds the answers of the middle and login steps and checks the entry into the game. The device
 * login hands out a fixed stamp, byte and ticket, and `mayEnter` wants the same ones back along
 * with the user id.
 */
#include "localserver/link/LoginChain.h"

#include "localserver/link/Socket.h"

namespace localserver {
namespace {

constexpr const char* kAccountNumber = "4711";
constexpr uint8_t kLoginByte = 1;
constexpr LoginStamp kStamp{1, 2, 3, 4, 5, 6, 7, 8};
constexpr LoginTicket kTicket{'l', 'o', 'c', 'a', 'l'};

}  // namespace

MSG_RESP_MID_LOGIN_QZ answerMiddleLogin(const MSG_REQUEST_MID_LOGIN_QZ& request, const Site& site,
                                        const std::string& siteUrl) {
    MSG_RESP_MID_LOGIN_QZ answer;
    answer.code = kLoginCodeOk;
    answer.accountNumber = kAccountNumber;
    answer.account = request.accountId.str() + "@local";
    answer.secondAccount = "local";
    for (const std::string& name : site.serverNames) {
        // Read before the append, which is given the counter itself, so that the name and both
        // addresses share a slot.
        const std::size_t index = answer.serverCount;
        // A name that the list refuses ends it, and the names after it are left out too.
        if (!answer.nameList.append(answer.serverCount, name)) break;
        // Paths count from 1: slot 0 gets `gameInfoPath(1)`, under which `documentAt` serves the
        // first name.
        answer.gameInfoUrlList[index] = siteUrl + gameInfoPath(index + 1);
        answer.thirdUrlList[index] = siteUrl + "/store.xml";
    }
    return answer;
}

MSG_RESP_DEVICE_LOGIN answerDeviceLogin(int64_t userId, uint16_t gamePort) {
    MSG_RESP_DEVICE_LOGIN answer;
    answer.userId = userId;
    answer.stamp = kStamp;
    answer.loginByte = kLoginByte;
    answer.port = gamePort;
    answer.address = kLoopback;
    answer.ticket = kTicket;
    return answer;
}

bool mayEnter(const MSG_REQUEST_ENTER_GAME& request, int64_t userId) {
    return request.userId == userId && request.loginByte == kLoginByte &&
           request.stamp.toArray() == kStamp.toArray() && request.ticket.toArray() == kTicket.toArray();
}

}  // namespace localserver
