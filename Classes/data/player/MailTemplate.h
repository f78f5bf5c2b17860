// One mail in the player's mailbox. Its dates are milliseconds of the server's clock.
#pragma once

#include <string>

struct MailTemplate {
    int mailId = 0;
    std::string mailType;
    std::string title;
    std::string message;
    std::string senderUuid;
    std::string userName;
    int rewardMailId = 0;
    double receiveDate = 0;
    double endDate = 0;
    std::string link;
    std::string rewardType;
    int itemId = 0;
    int itemCount = 0;
    std::string coupon;
    std::string eventId;
};
