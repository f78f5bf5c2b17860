// Coupon codes, each good once for an account. Their goods come by mail.
#include <array>

#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

// Turns a coupon code into a mail with its goods. useCoupon looks the code up by exact,
// case-sensitive match, refuses one already noted in the account's "coupons" section, then notes
// it with the time of use before adding the mail. That section is the sole record of use, so
// removing an entry makes its code usable again. WELCOMECHIEFTAIN, for instance, mails 100 of
// kDiamondItem.
struct Coupon {
    std::string_view code;
    int templateId;
    int count;
};

constexpr int kDiamondItem = 160602001;
constexpr int kGoldItem = 160601001;

constexpr std::array kCoupons{
    Coupon{"WELCOMECHIEFTAIN", kDiamondItem, 100},
    Coupon{"NINEREALMS", kGoldItem, 5000},
};

void useCoupon(Call& call) {
    const std::string code = call.request["coupon_string"].asString();
    const auto coupon = std::ranges::find(kCoupons, code, &Coupon::code);
    require(coupon != kCoupons.end(), Error::NotFound);
    Json::Value& used = call.account().sections["coupons"];
    require(!used.isMember(code), Error::AlreadyClaimed);
    used[code] = call.now();
    call.account().sections["mail"].append(object({{"template_id", coupon->templateId},
                                                   {"count", coupon->count},
                                                   {"ment", "Coupon " + code},
                                                   {"sent_at", call.now()}}));
}

const Enrolment kCouponsFamily({.rules = {{Command::UseCoupon, useCoupon}}});

}  // namespace
}  // namespace server
